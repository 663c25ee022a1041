#pragma once

#include <vector>

#include "platform/scene/Template.h"
#include "player/stacking/StackableItemBase.h"

namespace Velk::VirtualWorld {

/// The pool of one kind of item.
class StackableItemList : public BehaviourBase {
public:
    struct Setup {
        Template<StackableItemBase> origin = {};
        int firstAddCount = 100;
        int addCount = 50;
    };

    explicit StackableItemList(Setup setup) : _setup(std::move(setup)) {}

    void Init();
    /// The items are let go of, not destroyed.
    void Release();
    /// It comes back through its own `Return`.
    Ref<StackableItemBase> GetItem();

private:
    void AddItems(int count);
    bool TryAddItem();
    void TakeBack(StackableItemBase& item);

    Setup _setup;
    std::vector<Ref<StackableItemBase>> _list;
    std::vector<Ref<StackableItemBase>> _idleList;
    bool _isInitialized = false;
};

}
