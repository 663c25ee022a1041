#pragma once

#include "player/interaction/IInteractable.h"

namespace Orvanstead {

/// Used by pressing and holding.
class IHoldInteractable : public virtual IInteractable {
public:
    virtual float HoldDuration() const = 0;
    /// False refuses the hold, which must then never be completed. Accepting it also sets
    /// `FPSInteraction::IsSameTarget`.
    virtual bool OnHoldStart() = 0;
    virtual void OnHoldComplete() = 0;
    /// Also follows every completion, and must then do nothing.
    virtual void OnHoldCancel() = 0;
};

}
