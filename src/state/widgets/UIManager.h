#pragma once

#include <map>
#include <typeindex>

#include "state/ManagerBase.h"
#include "state/widgets/ManagedUI.h"

namespace Orvanstead {

/// Views by their class. Releasing the manager releases them.
class UIManager final : public ManagerBase<UIManager> {
public:
    /// Takes the place of an earlier view of the same class.
    static bool Regist(ManagedUI& ui);
    /// False when no view of that class was ever registered.
    static bool Unregist(ManagedUI& ui);

    template <class T>
    static Ref<T> Get() {
        return Find(typeid(T)).template As<T>();
    }

private:
    static Ref<ManagedUI> Find(std::type_index type);

    bool OnInit() override { return true; }
    void OnRelease() override;

    std::map<std::type_index, Ref<ManagedUI>> _dict;
};

}
