/*
 * Hands pointer events on to the camera controller, a press as the start of a drag and a lift as
 * its end. Nothing gets through until Init has given a controller.
 */
#pragma once

#include "player/FPSCameraController.h"

namespace Orvanstead {

/// Passes the fingers that land on its rectangle to the camera.
class CameraDragPanel : public Behaviour, public IPointerHandler, public IDragHandler {
public:
    void Init(const Ref<FPSCameraController>& cameraController) { _cameraController = cameraController; }
    void Release() {}

    void OnPointerDown(const PointerEvent& event) override { Forward(&FPSCameraController::OnBeginDrag, event); }
    void OnDrag(const PointerEvent& event) override { Forward(&FPSCameraController::OnDrag, event); }
    void OnPointerUp(const PointerEvent& event) override { Forward(&FPSCameraController::OnEndDrag, event); }

private:
    void Forward(void (FPSCameraController::*handle)(const PointerEvent&), const PointerEvent& event) const {
        // A lock holds back the lift too, so a drag cut short by one is ended through
        // ResetDragState, as PlayerUnit does when it freezes.
        if (_cameraController && !_cameraController->IsRotationCompletelyLocked()) (*_cameraController.*handle)(event);
    }

    Ref<FPSCameraController> _cameraController;
};

}
