#include "player/stacking/StackableItemList.h"

#include "platform/core/Log.h"

namespace Velk::VirtualWorld {

void StackableItemList::Init() {
    if (!_setup.origin) return Log::Warning("[StackableItemList - Init] Origin is null !");
    if (!std::exchange(_isInitialized, true)) AddItems(_setup.firstAddCount);
}

void StackableItemList::Release() {
    for (const auto& item : std::exchange(_list, {})) {
        if (item) item->Release();
    }
    _idleList.clear();
    _isInitialized = false;
}

Ref<StackableItemBase> StackableItemList::GetItem() {
    const auto refuse = [this](const char* reason) {
        Log::Warning("[StackableItemList - GetItem] " + GetObject().Name() + reason);
        return nullptr;
    };
    if (!_isInitialized) return refuse(" is not initialized !");
    if (_idleList.empty()) AddItems(_setup.addCount);
    if (_idleList.empty()) return refuse(" is invalid status !");

    const Ref<StackableItemBase> item = _idleList.back();
    _idleList.pop_back();
    item->GetObject().SetActive(true);
    return item;
}

void StackableItemList::AddItems(int count) {
    for (int i = 0; i < count; ++i) {
        if (TryAddItem()) continue;
        return Log::Warning("[StackableItemList - AddItems] Failed to " + GetObject().Name() + "'s AddItem !");
    }
}

bool StackableItemList::TryAddItem() {
    const auto refuse = [this](const char* reason) {
        Log::Warning("[StackableItemList - TryAddItem] Failed to " + GetObject().Name() + reason);
        return false;
    };
    if (!_isInitialized) return refuse("'s AddItem becaused list is null !");
    const Ref<StackableItemBase> item = _setup.origin.Instantiate(GetObject());
    if (!item) return refuse("'s AddItem becaused origin is null !");

    item->Init({this, &StackableItemList::TakeBack});
    _list.push_back(item);
    TakeBack(*item);
    return true;
}

void StackableItemList::TakeBack(StackableItemBase& item) {
    item.GetObject().SetParent(GetObject());
    item.GetObject().SetActive(false);
    _idleList.emplace_back(item);
}

}
