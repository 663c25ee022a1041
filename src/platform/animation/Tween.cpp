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
        if (elapsed < duration) return step(Eased(ease, elapsed / duration));
        hasEnded = true;
        step(1);
        onComplete();
    }
};

namespace {

std::vector<std::shared_ptr<Tween::State>> running;

template <class T>
Tween Change(Object& object, void (Object::*set)(T), T from, T to, float duration, Ease ease) {
    return Tween::Value(object, from, to, duration, ease, [&object, set](T value) { (object.*set)(value); });
}

Tween Turn(Object& object, void (Object::*set)(Quat), Quat from, Quat to, float duration, Ease ease) {
    return Tween::Run(object, duration, ease, [=, &object](float t) { (object.*set)(SlerpUnclamped(from, to, t)); });
}

}

Tween Tween::Run(const Ref<Tracked>& owner, float duration, Ease ease, Action<float> step) {
    Tween tween;
    tween._state = running.emplace_back(new State{owner, duration, ease, std::move(step)});
    return tween;
}

Tween Tween::Move(Object& object, Vec3 position, float duration, Ease ease) {
    return Change(object, &Object::SetPosition, object.Position(), position, duration, ease);
}

Tween Tween::MoveLocal(Object& object, Vec3 position, float duration, Ease ease) {
    return Change(object, &Object::SetLocalPosition, object.LocalPosition(), position, duration, ease);
}

Tween Tween::Rotate(Object& object, Quat rotation, float duration, Ease ease) {
    return Turn(object, &Object::SetRotation, object.Rotation(), rotation, duration, ease);
}

Tween Tween::RotateLocal(Object& object, Quat rotation, float duration, Ease ease) {
    return Turn(object, &Object::SetLocalRotation, object.LocalRotation(), rotation, duration, ease);
}

Tween Tween::Scale(Object& object, Vec3 scale, float duration, Ease ease) {
    return Change(object, &Object::SetLocalScale, object.LocalScale(), scale, duration, ease);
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
    std::erase_if(running, [](const auto& state) { return !state->IsActive(); });
}

}
