/*
 * Offers the stored counts as static calls, so callers need no instance, and pairs each count with
 * an event that carries its new value.
 */
#pragma once

#include "platform/core/Event.h"
#include "state/ManagerBase.h"

namespace Orvanstead {

class SaveData_StorageItem;

/// The cans kept in storage.
class Facade_StorageItem final : public ManagerBase<Facade_StorageItem> {
public:
    static inline Event<int> OnCan1CntChanged;
    static inline Event<int> OnCan2CntChanged;
    static inline Event<int> OnCan3CntChanged;

    static int Can1Cnt();
    static int Can2Cnt();
    static int Can3Cnt();
    static void SetCan1Cnt(int count);
    static void SetCan2Cnt(int count);
    static void SetCan3Cnt(int count);

private:
    using Field = int SaveData_StorageItem::*;

    static int Get(Field field);
    static void Set(Field field, int count, const Event<int>& onChanged);

    bool OnInit() override;
    void OnRelease() override;

    // Null until `OnInit` has found the record, and again after `OnRelease`.
    Ref<SaveData_StorageItem> _saveData;
};

}
