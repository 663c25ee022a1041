/*
 * Turns one finger's movement into pitch and yaw for the camera. OnBeginDrag notes the finger and
 * its place, OnDrag adds each movement to the stored angles, and OnEndDrag lets go of the finger.
 * The rotation setters write to the same angles, so a drag continues from them.
 */
#include "player/FPSCameraController.h"

#include <algorithm>

#include "platform/render/Camera.h"

namespace Orvanstead {
namespace {

constexpr float MIN_PITCH = -30;
constexpr float MAX_PITCH = 55;
// Makes the sensitivities count for 100 pixels: 50 pixels sideways at 24 turn the camera by 12
// degrees.
constexpr float PER_PIXEL = 0.01F;

}

void FPSCameraController::Init() {
    _setup.mainCam = MainCam();
    if (_setup.mainCam) _cameraTransform = _setup.mainCam->GetObject();
}

void FPSCameraController::Release() {
    ResetDragState();
    _cameraTransform = {};
}

Ref<Camera> FPSCameraController::MainCam() const { return _setup.mainCam ? _setup.mainCam : Camera::Main(); }

void FPSCameraController::OnBeginDrag(const PointerEvent& event) {
    if (!AcceptsDrags()) return;
    _lastCursorPos = event.position;
    _cameraTouchId = event.pointerId;
}

void FPSCameraController::OnDrag(const PointerEvent& event) {
    if (!AcceptsDrags() || event.pointerId != _cameraTouchId) return;
    const Vec2 drag = (event.position - std::exchange(_lastCursorPos, event.position)) * PER_PIXEL;
    // The stored pitch itself is clamped, so dragging back from a limit takes effect at once.
    _rotationX = std::clamp(_rotationX - drag.y * _setup.verticalSensitivity, MIN_PITCH, MAX_PITCH);
    _rotationY += drag.x * _setup.horizontalSensitivity;
    _cameraTransform->SetLocalEulerAngles({_rotationX, _rotationY, _rotationZ});
}

void FPSCameraController::OnEndDrag(const PointerEvent& event) {
    if (event.pointerId == _cameraTouchId) ResetDragState();
}

void FPSCameraController::SetCameraRotationLock(bool isLocked, std::optional<Quat> rotation) {
    _isCameraRotationLocked = isLocked;
    if (isLocked && rotation) MainCam()->GetObject().SetRotation(*rotation);
}

void FPSCameraController::SetCameraRotationAndSync(Quat rotation) {
    SetCameraRotation(rotation);
    _rotationZ = NormalizeEuler(EulerAngles(rotation).z);
}

void FPSCameraController::SetCameraRotation(Quat rotation) {
    MainCam()->GetObject().SetRotation(rotation);
    const Vec3 angles = EulerAngles(rotation);
    // Brings 350 to -10, which lies within the pitch limits; left at 350, the next drag would
    // clamp it to 55.
    _rotationX = NormalizeEuler(angles.x);
    _rotationY = NormalizeEuler(angles.y);
}

}
