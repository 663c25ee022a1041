#include "player/stacking/StackableItemBase.h"

#include "platform/system/Json.h"

namespace Velk::VirtualWorld {

void StackableItemBase::Init(Action<StackableItemBase&> onReturn) {
    _onReturn = std::move(onReturn);
    OnInit();
}

void StackableItemBase::Release() {
    ChangedOwner();
    OnRelease();
    _onReturn = {};
}

void StackableItemBase::Return() {
    OnReturn();
    _value = 0;
    _onReturn(*this);
}

Json StackableItemBase::Save() const {
    return Json::Object().Set(KEY_TYPE, static_cast<int>(ItemType())).Set(KEY_VALUE, _value);
}

void StackableItemBase::Load(const Json& node) { _value = node[KEY_VALUE].AsInt(); }

}
