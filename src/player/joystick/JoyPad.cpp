#include "player/joystick/JoyPad.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"

namespace Orvanstead {

void JoyPad::Init(const Ref<IJoypadUser>& targetUnit) {
    if (!_canvasRTF) _canvasRTF = GetObject().Get<RectTransform>();
    _targetUnit = targetUnit;
    _targetStickPosition = Vec2(0);
}

Vec2 JoyPad::LocalPoint(const PointerEvent& event) const {
    return _canvasRTF->GetObject().InverseTransformPoint({event.position, 0});
}

void JoyPad::OnPointerDown(const PointerEvent& event) {
    if (!_isInteractable) return;
    _isDragging = true;
    StopCoroutine(_return);
    _initialTouchPosition = LocalPoint(event);
}

void JoyPad::OnDrag(const PointerEvent& event) {
    if (!_isInteractable || !_isDragging) return;
    const Vec2 offset = LocalPoint(event) - _initialTouchPosition;
    if (Length(offset) < STICK_DEADZONE) return;

    _targetStickPosition = Normalized(offset) * STICK_MAX_DIST * SmoothStep(Length(offset) / STICK_MAX_DIST);
    _stickRTF->SetAnchoredPosition(_targetStickPosition);
    if (_targetUnit) _targetUnit->PressJoypad(Normalized(offset), std::atan2(offset.x, offset.y));
}

void JoyPad::OnPointerUp(const PointerEvent& /*event*/) {
    _isDragging = false;
    if (_targetUnit) _targetUnit->PressUpJoypad();
    _targetStickPosition = Vec2(0);
    if (!GetObject().IsActiveInHierarchy()) return _stickRTF->SetAnchoredPosition(Vec2(0));
    RestartCoroutine(_return, ReturnStick());
}

Routine JoyPad::ReturnStick() {
    const Vec2 start = _stickRTF->AnchoredPosition();
    for (float t = 0; t < 1;) {
        t += Time::Delta() * RETURN_SPEED;
        _stickRTF->SetAnchoredPosition(Lerp(start, Vec2(0), t));
        co_await NextFrame{};
    }
}

void JoyPad::Update() {
    if (!_isDragging) return;
    const Vec2 position = _stickRTF->AnchoredPosition();
    _stickRTF->SetAnchoredPosition(Lerp(position, _targetStickPosition, Time::Delta() * SMOOTH_FACTOR));
}

}
