#pragma once

#include <vector>

#include "foundation/behaviours/BehaviourBase.h"
#include "player/carrying/HeldItemStackSystem.h"
#include "player/joystick/IPlayableCharacter.h"

namespace Platform {
class Camera;
class CharacterController;
class NavObstacle;
}

namespace Velk::VirtualWorld {
class PanelJoypad;
}

namespace Orvanstead {

class FPSCameraController;
class FPSInteraction;

/// The player's body. It walks as the joystick says, or is drawn to a point and frozen there.
class PlayerUnit : public BehaviourBase, public IPlayableCharacter {
public:
    static constexpr float FREEZING_DURATION = 0.25F;

    /// The object is tagged "Player", stands on the floor and is never turned.
    struct Setup {
        Ref<FPSCameraController> camController = {};
        /// On this object.
        Ref<CharacterController> characterController = {};
        /// On this object, so that people walk round the player.
        Ref<NavObstacle> navObstacle = {};
        Ref<Orvanstead::FPSInteraction> fpsInteraction = {};
        /// Where a carried stack hangs: a child of the camera.
        Ref<Object> holdRoot = {};
        /// Each restarts its effect when it is switched on.
        std::vector<Ref<Object>> cleaningVFXs = {};
        float moveSpeed = 3;
        float gravity = 9.8F;
        /// The height of a jump.
        float jumpForce = 5;
    };

    explicit PlayerUnit(Setup setup) : _setup(std::move(setup)) {}

    void Init(const Ref<PanelJoypad>& panelJoypad);
    void Release();

    /// The player of the running game scene, if there is one, and whether they carry a stack.
    static Ref<PlayerUnit> Current();
    static bool IsCurrentCarrying();

    Ref<FPSCameraController> CamController() const { return _setup.camController; }
    Ref<Object> HoldRoot() const { return _setup.holdRoot; }
    Ref<HeldItemStackSystem> HeldItemStack() { return _heldItemStack; }
    Ref<Orvanstead::FPSInteraction> FPSInteraction() const { return _setup.fpsInteraction; }
    bool IsFrozen() const { return _isFrozen; }

    void BeginControl() override { _isControlling = true; }
    void FinishControl() override { _isControlling = false; }
    void UpdateMoveFactor(float radian, float factor) override;
    void FinishMoveFactor() override { _inputFactor = 0; }

    /// Leaves the player frozen at the point, looking its way. Ignored while frozen, except on the way back.
    void MoveToInteractionPoint(const Ref<Object>& targetPosition);
    void SetBackPoint(const Ref<Object>& backPoint) { _backPoint = backPoint; }
    /// Leaves the player free. Without a back point, goes to where the latest move began.
    void ReturnToBackPoint();
    Routine SmoothCameraReturn(Quat targetRotation, float duration);
    void SetFreezeMove(bool isFreezing);
    /// At once, at the present height.
    void SetPosition(const Ref<Object>& pos);

    void SetCleaningVFX(const std::vector<Vec3>& effectPos);

    /// These two only set `MoveDirection`; the body does not move.
    void PressJoypad(Vec2 dir, float radian);
    void PressUpJoypad() { _moveDirection = Vec3(0); }
    Vec3 MoveDirection() const { return _moveDirection; }

protected:
    void Update() override;
    /// Once people have walked.
    void LateUpdate() override;

private:
    void Walk();
    void Fall();
    Routine Glide(bool isFreezing, Vec3 targetPosition, Quat targetRotation);
    Routine TurnCamera(Quat targetRotation, float duration, Action<float> onStep);
    Ref<Camera> MainCam() const;
    Vec3 OnGround(Vec2 stick) const;

    Setup _setup;
    HeldItemStackSystem _heldItemStack;
    Ref<PanelJoypad> _panelJoypad;
    Ref<Object> _backPoint;
    RoutineHandle _moveCoroutine;
    Vec3 _originalPosition{0};
    Quat _originalCameraRotation = NO_ROTATION;
    Vec3 _moveDirection{0};
    float _verticalVelocity = 0;
    float _inputFactor = 0;
    float _inputAngle = 0;
    bool _isControlling = false;
    bool _isFrozen = false;
};

}
