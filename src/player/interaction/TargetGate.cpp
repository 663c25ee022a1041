/*
 * Keeps a collider off until the first late update, then sets it from the main camera's position;
 * without a camera it keeps its last state.
 */
#include "player/interaction/TargetGate.h"

#include "platform/render/Camera.h"

namespace Orvanstead {

TargetGate::TargetGate(Setup setup) : _setup(std::move(setup)) {
    if (_setup.target) _setup.target->SetEnabled(false);
}

void TargetGate::LateUpdate() {
    const Ref<Camera> eye = Camera::Main();
    if (eye && _setup.target) _setup.target->SetEnabled(_setup.isOpen(eye->GetObject().Position()));
}

}
