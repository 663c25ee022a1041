#pragma once

#include "foundation/behaviours/BehaviourBase.h"
#include "platform/ui/PointerEvent.h"
#include "player/joystick/IJoypadUser.h"

namespace Platform {
class RectTransform;
}

namespace Orvanstead {

/// A stick that stays in its place, and springs back when it is let go.
class JoyPad : public BehaviourBase, public IPointerHandler, public IDragHandler {
public:
    static constexpr float STICK_MAX_DIST = 80;
    static constexpr float STICK_DEADZONE = 5;
    static constexpr float SMOOTH_FACTOR = 15;
    static constexpr float RETURN_SPEED = 10;

    struct Setup {
        /// The touch area; this object's own rectangle unless given.
        Ref<RectTransform> canvasRTF = {};
        Ref<RectTransform> stickRTF = {};
    };

    explicit JoyPad(Setup setup) : _canvasRTF(setup.canvasRTF), _stickRTF(setup.stickRTF) {}

    void Init(const Ref<IJoypadUser>& targetUnit);
    void Release() {}
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void Update() override;

private:
    Vec2 LocalPoint(const PointerEvent& event) const;
    Routine ReturnStick();

    Ref<RectTransform> _canvasRTF;
    Ref<RectTransform> _stickRTF;
    Ref<IJoypadUser> _targetUnit;
    RoutineHandle _return;
    Vec2 _targetStickPosition{0};
    Vec2 _initialTouchPosition{0};
    bool _isInteractable = true;
    bool _isDragging = false;
};

}
