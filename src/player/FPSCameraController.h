#pragma once

#include <optional>

#include "foundation/behaviours/BehaviourBase.h"
#include "platform/ui/PointerEvent.h"

namespace Platform {
class Camera;
}

namespace Orvanstead {

/// Turns the camera by drags. The camera hangs under the player's body, which itself never turns.
class FPSCameraController : public BehaviourBase, public IDragHandler {
public:
    struct Setup {
        /// The scene's main camera unless given.
        Ref<Camera> mainCam = {};
        /// Degrees for 100 pixels of drag.
        float horizontalSensitivity = 24;
        float verticalSensitivity = 17;
    };

    explicit FPSCameraController(Setup setup) : _setup(std::move(setup)) {}

    void Init();
    void Release();
    Ref<Camera> MainCam() const;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void ResetDragState() { _cameraTouchId = NO_FINGER; }

    /// Set while the player is frozen.
    bool IsCameraLocked() const { return _isCameraLocked; }
    void SetCameraLocked(bool isLocked) { _isCameraLocked = isLocked; }
    /// Set during a move to or from a point. Locking with a rotation turns the camera to it.
    void SetCameraRotationLock(bool isLocked, std::optional<Quat> rotation = {});
    bool IsRotationCompletelyLocked() const { return _isCameraLocked || _isCameraRotationLocked; }

    /// Both turn the camera, and have the next drag go on from there. Only the first also takes over the roll.
    void SetCameraRotationAndSync(Quat rotation);
    void SetCameraRotation(Quat rotation);
    static float NormalizeEuler(float angle) { return angle > 180 ? angle - 360 : angle; }

private:
    static constexpr int NO_FINGER = -1;

    bool AcceptsDrags() const { return _cameraTransform && !IsRotationCompletelyLocked(); }

    Setup _setup;
    Ref<Object> _cameraTransform;
    float _rotationX = 0;
    float _rotationY = 0;
    float _rotationZ = 0;
    Vec2 _lastCursorPos{0};
    int _cameraTouchId = NO_FINGER;
    bool _isCameraLocked = false;
    bool _isCameraRotationLocked = false;
};

}
