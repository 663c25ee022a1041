#pragma once

#include "foundation/behaviours/BehaviourBase.h"

namespace Orvanstead {

class InteractableTouchable;

/// What a hotel guest holds out to pay with.
class GuestHoldable : public BehaviourBase {
public:
    /// Each is on an object of its own, which is shown only while it is held out. Both are always-interactable, since
    /// the view is fixed at the desk, and their colliders must stand where a tap from there meets them first.
    struct Setup {
        Ref<InteractableTouchable> card;
        Ref<InteractableTouchable> money;
    };

    explicit GuestHoldable(Setup setup) : Card(std::move(setup.card)), Money(std::move(setup.money)) {}

    const Ref<InteractableTouchable> Card;
    const Ref<InteractableTouchable> Money;
};

}
