#pragma once

#include "player/interaction/InteractableBase.h"

namespace Platform {
class Animator;
}

namespace Orvanstead {

/// A tap target for a player who wants to be rid of a stack.
class InteractableTrashCan : public InteractableBase {
public:
    struct Setup {
        InteractableBase::Setup base = {};
        /// The lid, with the trigger "Collected".
        Ref<Animator> animator = {};
    };

    explicit InteractableTrashCan(Setup setup) : InteractableBase(std::move(setup.base)), _animator(setup.animator) {}

    void Release() override;
    void Interact() override;

    /// Raised with the can's position. The handler takes the stack away.
    Event<Vec3> OnTouch;

private:
    Ref<Animator> _animator;
};

}
