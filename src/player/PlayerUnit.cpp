#include "player/PlayerUnit.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Camera.h"
#include "player/FPSCameraController.h"
#include "player/interaction/FPSInteraction.h"
#include "player/joystick/PanelJoypad.h"
#include "state/Main.h"
#include "state/scene/CamContainer.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead {
namespace {

/// Keeps the feet on the floor when it steps down.
constexpr float GROUNDED_VELOCITY = -2;
/// So much of an overlap with people left after sliding off them: a wall is in the way.
constexpr float PINNED = 0.5F;

}

void PlayerUnit::Init(const Ref<PanelJoypad>& panelJoypad) {
    _panelJoypad = panelJoypad;
    if (_panelJoypad) _panelJoypad->SetTarget(this);
    GlobalGameSettings::PlayerHeight = GetObject().Position().y;

    const Ref<Camera> camera = MainCam();
    CamContainer::ApplyCam(camera, camera);
    if (_setup.camController) _setup.camController->Init();
    if (_setup.fpsInteraction) _setup.fpsInteraction->Init(camera);
    _heldItemStack.Init(_setup.holdRoot);
}

void PlayerUnit::Release() {
    if (_setup.camController) _setup.camController->Release();
    if (_panelJoypad) _panelJoypad->Release();
    if (_setup.fpsInteraction) _setup.fpsInteraction->Release();
}

Ref<PlayerUnit> PlayerUnit::Current() { return Main::Instance() ? Main::Instance()->PlayerUnit() : nullptr; }
bool PlayerUnit::IsCurrentCarrying() { return Current() && Current()->_heldItemStack.HasItem(); }

Ref<Camera> PlayerUnit::MainCam() const {
    return _setup.camController ? _setup.camController->MainCam() : Camera::Main();
}

void PlayerUnit::UpdateMoveFactor(float radian, float factor) {
    _inputAngle = radian;
    _inputFactor = factor;
}

void PlayerUnit::PressJoypad(Vec2 dir, float /*radian*/) { _moveDirection = OnGround(dir); }

Vec3 PlayerUnit::OnGround(Vec2 stick) const {
    const Object& camera = MainCam()->GetObject();
    return Normalized(Flattened(camera.Right())) * stick.x + Normalized(Flattened(camera.Forward())) * stick.y;
}

void PlayerUnit::Update() {
    if (_isFrozen) return;
    if (_isControlling && _panelJoypad && _panelJoypad->Interactable()) {
        Walk();
    } else if (_verticalVelocity > 0 || !_setup.characterController->IsGrounded()) {
        // A jump goes on, and comes down, with the stick let go.
        _setup.characterController->Move(UP * _verticalVelocity * Time::Delta());
    }
    Fall();
}

// People give way to the player, but never wait for them: the player's body slides off theirs, through the controller,
// which keeps it out of walls. When a wall leaves no way out, the player gives way in turn and passes, or a crowd could
// shut them in at the desk. While cleaning the player stands firm, since a nudge would take the aim off the dirt, and
// those who come then wait the moment that a clean takes rather than walk through.
void PlayerUnit::LateUpdate() {
    if (!_setup.navObstacle) return;
    const bool isCleaning = _setup.fpsInteraction && _setup.fpsInteraction->IsSameTarget();
    _setup.navObstacle->SetFirm(isCleaning);
    if (_isFrozen || isCleaning) return;
    const bool isWalking = _isControlling && _inputFactor > 0;
    const Vec3 wayOut = _setup.navObstacle->WayOut(isWalking ? _moveDirection : Vec3(0));
    if (wayOut == Vec3(0)) return;

    const Vec3 start = GetObject().Position();
    _setup.characterController->Move(wayOut);
    if (Length(_setup.navObstacle->WayOut()) > Length(wayOut) * PINNED) GetObject().SetPosition(start);
}

void PlayerUnit::Walk() {
    _moveDirection = Normalized(OnGround({std::sin(_inputAngle), std::cos(_inputAngle)})) * _inputFactor;
    _setup.characterController->Move((_moveDirection * _setup.moveSpeed + UP * _verticalVelocity) * Time::Delta());
}

void PlayerUnit::Fall() {
    const bool isGrounded = _setup.characterController->IsGrounded();
    if (isGrounded && _verticalVelocity < 0) _verticalVelocity = GROUNDED_VELOCITY;
    _verticalVelocity -= _setup.gravity * Time::Delta();
    if (isGrounded && Input::WasPressed(Input::Key::Jump)) {
        _verticalVelocity = std::sqrt(_setup.jumpForce * 2 * _setup.gravity);
    }
}

void PlayerUnit::MoveToInteractionPoint(const Ref<Object>& targetPosition) {
    // A player who is still gliding away turns back, or they would be let go with the interaction under way.
    if (_isFrozen && !_moveCoroutine) return;
    StopCoroutine(_moveCoroutine);
    if (!_isFrozen) {
        _originalPosition = GetObject().Position();
        _originalCameraRotation = MainCam()->GetObject().Rotation();
    }
    StartCoroutine(Glide(true, targetPosition->Position(), targetPosition->Rotation()));
}

void PlayerUnit::ReturnToBackPoint() {
    const Vec3 place = _backPoint ? _backPoint->Position() : _originalPosition;
    const Quat rotation = _backPoint ? _backPoint->Rotation() : _originalCameraRotation;
    RestartCoroutine(_moveCoroutine, Glide(false, {place.x, GlobalGameSettings::PlayerHeight, place.z}, rotation));
}

Routine PlayerUnit::Glide(bool isFreezing, Vec3 targetPosition, Quat targetRotation) {
    const Vec3 start = GetObject().Position();
    _setup.camController->SetCameraRotationLock(true);
    SetFreezeMove(true);
    co_await TurnCamera(targetRotation, FREEZING_DURATION,
                        {this, [=, this](float t) { GetObject().SetPosition(Lerp(start, targetPosition, t)); }});
    GetObject().SetPosition(targetPosition);
    SetFreezeMove(isFreezing);
}

Routine PlayerUnit::SmoothCameraReturn(Quat targetRotation, float duration) {
    co_await TurnCamera(targetRotation, duration, {});
    SetFreezeMove(false);
}

Routine PlayerUnit::TurnCamera(Quat targetRotation, float duration, Action<float> onStep) {
    const Quat start = MainCam()->GetObject().Rotation();
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        onStep(elapsed / duration);
        _setup.camController->SetCameraRotationAndSync(Slerp(start, targetRotation, elapsed / duration));
        co_await NextFrame{};
    }
    _setup.camController->SetCameraRotation(targetRotation);
    _setup.camController->SetCameraRotationLock(false);
}

void PlayerUnit::SetFreezeMove(bool isFreezing) {
    _isFrozen = isFreezing;
    if (_panelJoypad) {
        _panelJoypad->SetInteractable(!isFreezing);
        _panelJoypad->GetObject().SetActive(!isFreezing);
    }
    if (_setup.camController) _setup.camController->SetCameraLocked(isFreezing);
    if (!isFreezing) return;

    if (_panelJoypad) _panelJoypad->ForceFinishInput();
    if (_setup.camController) _setup.camController->ResetDragState();
    FinishMoveFactor();
    FinishControl();
}

void PlayerUnit::SetPosition(const Ref<Object>& pos) {
    if (!pos) return;
    GetObject().SetPosition(Flattened(pos->Position()) + UP * GetObject().Position().y);
    _setup.camController->SetCameraRotation(pos->Rotation());
}

void PlayerUnit::SetCleaningVFX(const std::vector<Vec3>& effectPos) {
    for (std::size_t i = 0; i < std::min(effectPos.size(), _setup.cleaningVFXs.size()); ++i) {
        const Ref<Object>& effect = _setup.cleaningVFXs[i];
        if (!effect) continue;
        effect->SetPosition(effectPos[i]);
        effect->SetActive(false);
        effect->SetActive(true);
    }
}

}
