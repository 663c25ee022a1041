#pragma once

#include <memory>
#include <string_view>

#include "state/saves/AmenityInfo.h"
#include "state/saves/IdMap.h"
#include "state/saves/SaveNode.h"

namespace Orvanstead {

/// The stored restrooms, or the stored vending machines. Which ids exist is fixed by the new game or by the file.
class AmenityBook {
public:
    static constexpr Money DEFAULT_PRICE = Money::Dollars(1);

    struct Kind {
        EUpgradeUnitType unitType;
        int newGameCount;
        /// "{0}" stands for the id.
        std::string_view unknownIdError;
        std::string_view idKey;
        std::string_view priceKey;
        std::string_view maxPriceKey;
        std::string_view incomeKey;
        std::string_view cellsKey;
    };

    explicit AmenityBook(const Kind& kind);

    /// Those that a new game has, as it has them.
    void AddMissing();

    EUpgradeUnitType UnitType() const { return _kind.unitType; }
    /// The stored entry itself, or for an unknown id a fresh one that is never saved.
    std::shared_ptr<AmenityInfo> Get(int id) const;

    // An unknown id is an error and changes nothing.

    void Replace(int id, std::shared_ptr<AmenityInfo> info);
    template <class T>
    void Set(int id, T AmenityInfo::*field, const T& value) {
        if (const auto info = Existing(id)) (*info).*field = value;
    }

    SaveNode Save() const;
    /// An object without entries changes nothing.
    void Load(const SaveNode& node);

private:
    std::shared_ptr<AmenityInfo> Existing(int id) const;
    AmenityInfo LoadEntry(int id, const SaveNode& node) const;

    Kind _kind;
    IdMap<std::shared_ptr<AmenityInfo>> _infos;
    /// Kept, since callers are handed their cells by reference.
    mutable std::map<int, std::shared_ptr<AmenityInfo>> _standIns;
};

}
