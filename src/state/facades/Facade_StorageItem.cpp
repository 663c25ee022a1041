/*
 * Reads and writes the three counts through one shared getter and one shared setter, each told by
 * a pointer to member which field of the save record to use. The record is fetched in `OnInit` and
 * dropped in `OnRelease`; without it a read gives 0 and a write does nothing.
 */
#include "state/facades/Facade_StorageItem.h"

#include "state/saves/SaveDataManager.h"
#include "state/saves/SaveData_StorageItem.h"

namespace Orvanstead {

int Facade_StorageItem::Can1Cnt() { return Get(&SaveData_StorageItem::Can1Cnt); }
int Facade_StorageItem::Can2Cnt() { return Get(&SaveData_StorageItem::Can2Cnt); }
int Facade_StorageItem::Can3Cnt() { return Get(&SaveData_StorageItem::Can3Cnt); }
void Facade_StorageItem::SetCan1Cnt(int count) { Set(&SaveData_StorageItem::Can1Cnt, count, OnCan1CntChanged); }
void Facade_StorageItem::SetCan2Cnt(int count) { Set(&SaveData_StorageItem::Can2Cnt, count, OnCan2CntChanged); }
void Facade_StorageItem::SetCan3Cnt(int count) { Set(&SaveData_StorageItem::Can3Cnt, count, OnCan3CntChanged); }

int Facade_StorageItem::Get(Field field) {
    const auto& record = Instance()._saveData;
    return record ? (*record).*field : 0;
}

void Facade_StorageItem::Set(Field field, int count, const Event<int>& onChanged) {
    const auto record = Instance()._saveData;
    if (!record) return;
    (*record).*field = count;
    record->ReserveSave(1);
    // Comes after the write, so a listener that reads the count back gets the new one. It is
    // raised even when the count has not changed.
    onChanged(count);
}

bool Facade_StorageItem::OnInit() {
    _saveData = SaveDataManager::GetData<SaveData_StorageItem>();
    return static_cast<bool>(_saveData);
}

void Facade_StorageItem::OnRelease() {
    _saveData = {};
    // The events are static and outlive the instance, so listeners would otherwise stay on after
    // the release.
    for (Event<int>* const event : {&OnCan1CntChanged, &OnCan2CntChanged, &OnCan3CntChanged}) event->Clear();
}

}
