/*
 * Keeps amenity records by id and turns them into save nodes and back, with the key names, unit
 * type and starting count taken from `_kind`. A new book holds ids 1 to `newGameCount`; `Load`
 * replaces them with what the node contains.
 */
#include "state/saves/AmenityBook.h"

#include "foundation/Namespaces.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Orvanstead {

AmenityBook::AmenityBook(const Kind& kind) : _kind(kind) { AddMissing(); }

void AmenityBook::AddMissing() {
    for (int id = 1; id <= _kind.newGameCount; ++id) {
        // A record that is already there keeps its values.
        if (_infos.Get(id)) continue;
        _infos.Set(id, std::make_shared<AmenityInfo>(AmenityInfo::Fresh(id, DEFAULT_PRICE, _kind.unitType)));
    }
}

std::shared_ptr<AmenityInfo> AmenityBook::Get(int id) const {
    if (auto stored = _infos.Get(id)) return stored;
    // An unknown id gets a record outside `_infos`, so it is not saved. It is reset at each
    // request, and changes made to it last only until the next one.
    std::shared_ptr<AmenityInfo>& standIn = _standIns[id];
    if (!standIn) standIn = std::make_shared<AmenityInfo>();
    *standIn = AmenityInfo::Fresh(id, DEFAULT_PRICE, _kind.unitType);
    standIn->MaxPrice = DEFAULT_PRICE;
    return standIn;
}

void AmenityBook::Replace(int id, std::shared_ptr<AmenityInfo> info) {
    if (Existing(id) && info) _infos.Set(id, std::move(info));
}

SaveNode AmenityBook::Save() const {
    SaveNode node;
    for (const auto& [id, info] : _infos.Entries()) {
        SaveNode cells;
        // Keys are positions: the counts 4, 0 and 2 are stored under 0, 1 and 2.
        for (const int count : info->CellAvailableCnts) cells.Add(ToText(cells.Entries().size()), count);

        SaveNode entry;
        entry.Add(_kind.idKey, info->ID);
        entry.Add(_kind.priceKey, info->Price);
        entry.Add(_kind.maxPriceKey, info->MaxPrice);
        entry.Add(_kind.incomeKey, info->Income);
        entry.Add(_kind.cellsKey, std::move(cells));
        node.Add(ToText(id), std::move(entry));
    }
    return node;
}

void AmenityBook::Load(const SaveNode& node) {
    // An empty node leaves the present records in place.
    if (node.Entries().empty()) return;
    // Ids that the node lacks are gone after this, until `AddMissing` runs.
    _infos = {};
    for (const auto& [key, entry] : node.Entries()) {
        const std::optional<int> id = Parse<int>(key);
        if (!id) continue;
        if (entry.IsObject()) {
            _infos.Set(*id, std::make_shared<AmenityInfo>(LoadEntry(*id, entry)));
        } else {
            Log::Warning(Format("[OnLoad] → Failed to parse infoNode for {0}", *id));
        }
    }
}

std::shared_ptr<AmenityInfo> AmenityBook::Existing(int id) const {
    auto info = _infos.Get(id);
    if (!info) Log::Error(Format(_kind.unknownIdError, id));
    return info;
}

AmenityInfo AmenityBook::LoadEntry(int id, const SaveNode& node) const {
    AmenityInfo info;
    info.ID = id;
    info.Price = node.Get(_kind.priceKey, DEFAULT_PRICE);
    info.Income = node.Get(_kind.incomeKey, Money());
    // Read after the price, which stands in when no maximum was saved.
    info.MaxPrice = node.Get(_kind.maxPriceKey, info.Price);
    if (const SaveNode* const cells = node.Find(_kind.cellsKey)) {
        for (const auto& [position, count] : cells->Entries()) {
            // The key only has to be a number; counts are appended in the node's order.
            if (Parse<int>(position)) info.CellAvailableCnts.push_back(count.As<int>());
        }
    }
    return info;
}

}
