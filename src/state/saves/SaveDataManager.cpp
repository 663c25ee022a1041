/*
 * Keeps the registered save records and runs a save, a load or a reservation across them in order
 * of registration. A record is found by its runtime class, which is why a class can be registered
 * only once. The bulk calls and the lookup work on a copy of the list, so a record registered
 * meanwhile does not disturb their loops.
 */
#include "state/saves/SaveDataManager.h"

#include <algorithm>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/system/TypeName.h"
#include "state/saves/SaveDataBase.h"

namespace Orvanstead {
namespace {

// Takes a reference to a polymorphic type, so typeid gives the class of the object itself and not
// SaveDataBase.
const std::type_info& TypeOf(const SaveDataBase& record) { return typeid(record); }

/// An action that passes on its `count`-th call. With a count of 0, `onZero` runs now.
Action<> Countdown(std::size_t count, const Action<>& onZero) {
    if (count == 0) onZero();
    return [left = count, onZero]() mutable {
        if (--left == 0) onZero();
    };
}

}

bool SaveDataManager::TryRegistData(std::shared_ptr<SaveDataBase> data) {
    if (!data) {
        Log::Warning("[SaveDataManager - OnTryRegistData] Data is null !");
        return false;
    }
    Records& records = Instance()._records;
    const std::type_info& type = TypeOf(*data);
    // Only the exact class counts as a duplicate; a class derived from a registered one would be
    // accepted.
    if (std::any_of(records.begin(), records.end(), [&](auto& record) { return TypeOf(*record) == type; })) {
        Log::Warning(Format("[SaveDataManager - OnTryRegistData] {0} is already contains !", TypeName::Full(type)));
        return false;
    }
    records.push_back(std::move(data));
    return true;
}

Ref<SaveDataBase> SaveDataManager::GetData(const std::type_info& type) {
    const Records records = RecordsFor("OnGetData");
    for (const auto& record : records) {
        if (TypeOf(*record) == type) return record.get();
    }
    // RecordsFor has already warned about an empty list, so no second warning follows.
    if (records.empty()) return {};
    Log::Warning(Format("[SaveDataManager - OnGetData] {0} is not contained !", TypeName::Full(type)));
    return {};
}

void SaveDataManager::SaveAll() {
    if (_isDoNotSave) return;
    for (const auto& record : RecordsFor("OnSave")) record->Save();
}

void SaveDataManager::LoadAll() {
    for (const auto& record : RecordsFor("OnLoad")) record->Load();
}

void SaveDataManager::ReserveSaveAll(const Action<>& onSave) {
    const Records records = RecordsFor("OnReserveSaveAll");
    const Action<> countdown = Countdown(records.size(), onSave);
    // A wait of one frame also brings forward a record whose save was reserved for much later.
    for (const auto& record : records) record->ReserveSave(1, countdown);
}

void SaveDataManager::ReserveLoadAll(const Action<>& onLoad) {
    const Records records = RecordsFor("OnReserveLoadAll");
    const Action<> countdown = Countdown(records.size(), onLoad);
    for (const auto& record : records) record->ReserveLoad(countdown);
}

SaveDataManager::Records SaveDataManager::RecordsFor(std::string_view operation) {
    const Records& records = Instance()._records;
    if (records.empty()) Log::Warning(Format("[SaveDataManager - {0}] Invalid access !", operation));
    return records;
}

}
