#include "player/joystick/PanelJoypad.h"

#include <cmath>

#include "platform/input/Input.h"
#include "platform/ui/GroupFader.h"
#include "platform/ui/RectTransform.h"

namespace Velk::VirtualWorld {

void PanelJoypad::Init() { PlaceBase(_setup.defaultRoot->GetObject().Position()); }

void PanelJoypad::Release() { _beginInput = false; }

void PanelJoypad::SetVisibleType(JoypadVisibleType visibleType) {
    _setup.visibleType = visibleType;
    if (visibleType == JoypadVisibleType::Unknown) return;
    const bool isActivated = visibleType == JoypadVisibleType::Visible_Activated && _beginInput;
    SetAlpha(isActivated || visibleType == JoypadVisibleType::Visible_Always ? 1 : 0);
}

float PanelJoypad::Alpha() const { return _setup.group ? _setup.group->Alpha() : 0; }

void PanelJoypad::SetAlpha(float alpha) {
    if (_setup.group) _setup.group->SetAlpha(alpha);
}

// The first finger keeps the stick, so that a click on its area does not stop a player who walks with the keys.
void PanelJoypad::OnPointerDown(const PointerEvent& event) {
    if (!_setup.interactable || _beginInput) return;
    _joypadTouchId = event.pointerId;
    _beginInput = true;
    if (_target) _target->BeginControl();
    if (_setup.visibleType != JoypadVisibleType::Invisible) SetAlpha(1);
    _setup.viewport ? PlaceBase({event.position, _setup.viewport->GetObject().Position().z}) : Init();
}

void PanelJoypad::OnPointerUp(const PointerEvent& event) {
    if (event.pointerId == _joypadTouchId) ForceFinishInput();
}

void PanelJoypad::ForceFinishInput() {
    if (!std::exchange(_beginInput, false)) return;
    _joypadTouchId = NO_FINGER;
    if (_setup.visibleType != JoypadVisibleType::Visible_Always) SetAlpha(0);
    if (_target) {
        _target->FinishMoveFactor();
        _target->FinishControl();
    }
    Init();
}

void PanelJoypad::Update() {
    if (!_beginInput) return;
    for (const Touch& touch : Input::Touches()) {
        if (touch.fingerId != _joypadTouchId || !touch.IsDown() || !_setup.interactable) continue;
        if (touch.phase != TouchPhase::Began) DragTo(touch.position);
        return;
    }
    ForceFinishInput();
}

void PanelJoypad::DragTo(Vec2 screenPoint) {
    const Vec2 offset = _setup.frame->GetObject().InverseTransformPoint({screenPoint, 0});
    const float radius = Length(offset);
    _setup.pad->SetAnchoredPosition(radius > _setup.limitRadius ? Normalized(offset) * _setup.limitRadius : offset);
    if (!_target) return;
    if (radius < _setup.conditionRadius) return _target->FinishMoveFactor();
    _target->UpdateMoveFactor(std::atan2(offset.x, offset.y), Clamp01(radius / _setup.limitRadius));
}

void PanelJoypad::PlaceBase(Vec3 position) {
    _setup.frame->GetObject().SetPosition(position);
    _setup.pad->SetAnchoredPosition(Vec2(0));
}

Vec2 PanelJoypad::ClampLocalPointToRect(const Rect& rect, Vec2 localPoint) const {
    return glm::max(glm::min(localPoint, rect.max - _setup.limitRadius), rect.min + _setup.limitRadius);
}

}
