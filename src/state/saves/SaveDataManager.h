#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/Action.h"
#include "state/ManagerBase.h"

namespace Orvanstead {

class SaveDataBase;

/// The save records, one of each class, in the order they were registered.
class SaveDataManager final : public ManagerBase<SaveDataManager> {
public:
    /// While it is set, no record writes its file.
    static bool IsDoNotSave() { return _isDoNotSave; }
    static void SetIsDoNotSave(bool isDoNotSave) { _isDoNotSave = isDoNotSave; }

    /// False for a second record of one class.
    static bool TryRegistData(std::shared_ptr<SaveDataBase> data);
    static Ref<SaveDataBase> GetData(const std::type_info& type);
    template <class T>
    static Ref<T> GetData() {
        return GetData(typeid(T)).template As<T>();
    }

    static void SaveAll();
    static void LoadAll();
    /// For the next frame. The callback runs once, after the last record.
    static void ReserveSaveAll(const Action<>& onSave = {});
    static void ReserveLoadAll(const Action<>& onLoad = {});

private:
    using Records = std::vector<std::shared_ptr<SaveDataBase>>;

    /// Warns in the name of `operation` when there are none.
    static Records RecordsFor(std::string_view operation);

    bool OnInit() override { return true; }
    void OnRelease() override { _records.clear(); }

    static inline bool _isDoNotSave = false;

    Records _records;
};

}
