/*
 * Keeps the running tweens in one list and moves them on by the frame's time. The list owns the
 * states and a `Tween` holds only a weak reference, so calls on a handle do nothing once its state
 * has been dropped. `StepAll` advances the states and afterwards drops the ended ones. `Kill` and
 * `KillAll` merely mark them, so a step may call either during the loop.
 */
#include "platform/animation/Tween.h"

#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Object.h"

namespace Platform {

struct Tween::State {
    Ref<Tracked> owner;
    float duration = 0;
    Ease ease = Ease::Linear;
    Action<float> step;
    Action<> onComplete = {};
    float elapsed = 0;
    bool hasEnded = false;

    bool IsActive() const { return !hasEnded && owner; }

    void Advance(float delta) {
        if (!IsActive()) return;
        elapsed += delta;
        // A duration of 0 never reaches the division: the first call goes straight to the end.
        if (elapsed < duration) return step(Eased(ease, elapsed / duration));
        // Set before the actions run, so that a `Complete` from inside one finds the tween over
        // and does not run them again.
        hasEnded = true;
        step(1);
        onComplete();
    }
};

namespace {

std::vector<std::shared_ptr<Tween::State>> running;

}

Tween Tween::Run(const Ref<Tracked>& owner, float duration, Ease ease, Action<float> step) {
    Tween tween;
    tween._state = running.emplace_back(new State{owner, duration, ease, std::move(step)});
    return tween;
}

// The tween ends with the object, so the step may hold it by reference.
Tween Tween::Move(Object& object, Vec3 position, float duration, Ease ease) {
    return Value(object, object.Position(), position, duration, ease, [&object](Vec3 at) { object.SetPosition(at); });
}

Tween Tween::Rotate(Object& object, Quat rotation, float duration, Ease ease) {
    const Quat from = object.Rotation();
    // The start is read once, when the tween is made. The interpolation is unclamped because
    // `InBack` and `OutBack` leave 0..1.
    return Run(object, duration, ease,
               [&object, from, rotation](float t) { object.SetRotation(SlerpUnclamped(from, rotation, t)); });
}

Tween Tween::OnComplete(Action<> action) const {
    if (const auto state = _state.lock()) state->onComplete = std::move(action);
    return *this;
}

bool Tween::IsActive() const {
    const auto state = _state.lock();
    return state && state->IsActive();
}

void Tween::Kill() const {
    if (const auto state = _state.lock()) state->hasEnded = true;
}

void Tween::Complete() const {
    // A whole duration more is enough from any point: 0.5 into 2 gives 2.5, which is past the end.
    // The actions run within this call.
    if (const auto state = _state.lock()) state->Advance(state->duration);
}

void Tween::KillAll(const Ref<Tracked>& owner) {
    for (const auto& state : running) state->hasEnded = state->hasEnded || state->owner == owner;
}

void Tween::StepAll() {
    // By index: a step may start further tweens, which wait for the next frame.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        Log::Guard([&] { running[i]->Advance(Time::Delta()); });
    }
    // Only after the loop, since removing earlier would shift the indices.
    std::erase_if(running, [](const auto& state) { return !state->IsActive(); });
}

}
