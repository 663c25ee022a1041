#pragma once

#include "foundation/behaviours/BehaviourBase.h"
#include "platform/core/Event.h"

namespace Orvanstead {

/// Hosts the save records' routines, on an object that lives through every scene load.
class SaveOwner final : public BehaviourBase {
public:
    /// Raised at a pause and at the quit, after which there may never be another frame.
    Event<> OnLastChance;

private:
    void OnApplicationPause(bool isPaused) override {
        if (isPaused) OnLastChance();
    }
    void OnApplicationQuit() override { OnLastChance(); }
};

}
