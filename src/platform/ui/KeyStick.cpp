#include "platform/ui/KeyStick.h"

#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

namespace Platform {

Vec2 KeyStick::RestPoint() const {
    return (_setup.rest ? _setup.rest : GetObject().Get<RectTransform>())->WorldPoint();
}

// A joystick lets go when any finger lifts from it, so a click there must not end the walk: the keys land again.
void KeyStick::OnPointerUp(const PointerEvent& event) {
    if (event.pointerId != Input::KEY_FINGER) Lift();
}

void KeyStick::Update() {
    const Vec2 direction = Input::KeyDirection();
    if (direction == Vec2(0)) return Lift();

    if (_isDown) {
        Input::MoveFinger(Input::KEY_FINGER, RestPoint() + direction * _setup.reach * Canvas::ScaleFactor());
    } else if (EventSystem::PressTargetAt(RestPoint()) == &GetObject()) {
        Input::PressFinger(Input::KEY_FINGER, RestPoint());
        _isDown = true;
    }
}

void KeyStick::Lift() {
    if (std::exchange(_isDown, false)) Input::ReleaseFinger(Input::KEY_FINGER);
}

}
