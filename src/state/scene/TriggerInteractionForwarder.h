#pragma once

#include "foundation/behaviours/BehaviourBase.h"
#include "platform/physics/TriggerContact.h"

namespace Orvanstead {

/// Passes the contacts of the trigger on its object to two callbacks, while it is enabled and active.
class TriggerInteractionForwarder : public BehaviourBase, public ITriggerListener {
public:
    void Init(Action<const TriggerContact&> onEnter, Action<const TriggerContact&> onExit) {
        _onEnter = std::move(onEnter);
        _onExit = std::move(onExit);
    }
    void Release() { Init({}, {}); }

private:
    void OnTriggerEnter(const TriggerContact& other) override {
        if (IsLive()) _onEnter(other);
    }
    void OnTriggerExit(const TriggerContact& other) override {
        if (IsLive()) _onExit(other);
    }

    Action<const TriggerContact&> _onEnter;
    Action<const TriggerContact&> _onExit;
};

}
