#pragma once

#include <memory>

#include "platform/animation/Ease.h"
#include "platform/core/Action.h"
#include "platform/core/Math.h"

namespace Platform {

class Object;

/// A handle to a change that runs by itself on game time, from this frame on. It goes on while its owner is inactive
/// and ends with it; dropping the handle does not end it.
class Tween {
public:
    /// No tween.
    Tween() = default;

    /// Calls `step` every frame with the eased progress, the last time with exactly 1.
    static Tween Run(const Ref<Tracked>& owner, float duration, Ease ease, Action<float> step);

    /// For anything that can be interpolated; the last value set is exactly `to`.
    ///
    ///     Tween::Value(this, 0.0F, total, 3, Ease::OutCubic, [this](float shown) { ShowBalance(shown); });
    template <class T, class Setter>
    static Tween Value(const Ref<Tracked>& owner, T from, T to, float duration, Ease ease, Setter set) {
        return Run(owner, duration, ease, [=](float t) { set(t == 1 ? to : LerpUnclamped(from, to, t)); });
    }

    static Tween Move(Object& object, Vec3 position, float duration, Ease ease = Ease::OutQuad);
    static Tween Rotate(Object& object, Quat rotation, float duration, Ease ease = Ease::OutQuad);

    Tween OnComplete(Action<> action) const;
    bool IsActive() const;
    /// Ends it where it is.
    void Kill() const;
    /// Ends it at its end value, and calls `OnComplete`'s action.
    void Complete() const;
    static void KillAll(const Ref<Tracked>& owner);

    /// The frame loop's tween step.
    static void StepAll();

    struct State;

private:
    std::weak_ptr<State> _state;
};

}
