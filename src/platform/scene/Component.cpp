/*
 * Brings a component's hooks in line with its state. Enabling, activity changes, the end of a
 * recipe and destruction all go through `Sync`, which compares the wanted state with the last one.
 */
#include "platform/scene/Component.h"

#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace Platform {

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    Sync();
}

void Component::DestroyComponent() { World::Doom(*this); }

void Component::Sync() {
    if (!_isBuilt) return;
    const auto isActive = [this] { return !_isFinished && _object->IsActiveInHierarchy(); };

    if (!isActive()) {
        Halt();
    } else if (!std::exchange(_isCreated, true)) {
        Log::Guard([this] { OnCreate(); });
    }

    // Asked again, because `OnCreate` may have deactivated the object.
    const bool shouldBeLive = _isEnabled && isActive();
    if (std::exchange(_isLive, shouldBeLive) == shouldBeLive) return;
    if (_isLive) Schedule();
    Log::Guard([this] { _isLive ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
    if (std::exchange(_isFinished, true)) return;
    // With the finished flag set, this halts the component and calls `OnDisable` ahead of
    // `OnDestroy`.
    Sync();
    if (_isCreated) Log::Guard([this] { OnDestroy(); });
}

}
