#pragma once

#include <string_view>

#include "foundation/behaviours/BehaviourBase.h"
#include "player/stacking/StackableItemType.h"

namespace Platform {
class Json;
}

namespace Velk::VirtualWorld {

/// A small thing that is piled on a `StackPlace`, and goes back to its pool when it is done with.
class StackableItemBase : public BehaviourBase {
public:
    static constexpr std::string_view KEY_TYPE = "type";
    static constexpr std::string_view KEY_VALUE = "value";

    virtual StackableItemType ItemType() const = 0;
    /// The height that it adds to a pile.
    virtual float StackIntervalHeight() const = 0;

    void Init(Action<StackableItemBase&> onReturn);
    void Release();
    void Return();

    /// Rises with every change of owner, by which a flight can tell that it has lost the item.
    int OwnerGen() const { return _ownerGen; }
    void ChangedOwner() { ++_ownerGen; }
    int Value() const { return _value; }
    void ChangeValue(int value) { _value = value > 0 ? value : 0; }

    virtual Json Save() const;
    virtual void Load(const Json& node);

protected:
    virtual void OnInit() = 0;
    virtual void OnRelease() = 0;
    virtual void OnReturn() = 0;

private:
    Action<StackableItemBase&> _onReturn;
    int _ownerGen = 0;
    int _value = 0;
};

}
