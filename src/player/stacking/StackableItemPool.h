#pragma once

#include <map>
#include <vector>

#include "player/stacking/StackableItemBase.h"

namespace Velk::VirtualWorld {

class StackableItemList;

/// The pool of every kind of item, made on first use. Each kind is a template under `SUB_PATH`, named after it, with a
/// `StackableItemList` on its root.
class StackableItemPool : public BehaviourBase {
public:
    static constexpr std::string_view SUB_PATH = "Stackable";

    struct Setup {
        /// Whether kinds outside `defaultList` are made when they are first asked for.
        bool autoGenerate = true;
        std::vector<StackableItemType> defaultList = {};
    };

    explicit StackableItemPool(Setup setup) : _setup(std::move(setup)) {}

    static void Init();
    static void Release();

    static Ref<StackableItemBase> Get(StackableItemType type);
    /// An item as `StackableItemBase::Save` wrote it.
    static Ref<StackableItemBase> Get(const Json& node);

    /// False when the item is of another class.
    template <class T, class Key>
    static Ref<T> Get(const Key& typeOrNode) {
        const Ref<StackableItemBase> item = Get(typeOrNode);
        if (item && !item.As<T>()) item->Return();
        return item.As<T>();
    }

protected:
    void OnDestroy() override;

private:
    Ref<StackableItemList> GenerateList(StackableItemType type);

    static inline Ref<StackableItemPool> _instance;

    Setup _setup;
    std::map<StackableItemType, Ref<StackableItemList>> _dict;
};

}
