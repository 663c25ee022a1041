#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

/// Lets the walking keys work an on-screen joystick, as a finger of their own. Put it on the object that takes the
/// joystick's presses. The finger lands only while that object is shown and uncovered, so a key presses nothing else.
class KeyStick final : public Behaviour, public IPointerHandler {
public:
    struct Setup {
        /// The finger lands at its centre. Without one, at the centre of this object.
        Ref<RectTransform> rest = {};
        /// How far the finger is pushed, in canvas units: at least the joystick's full deflection.
        float reach = 130;
    };

    KeyStick() = default;
    explicit KeyStick(Setup setup) : _setup(std::move(setup)) {}

    /// On the screen.
    Vec2 RestPoint() const;

    void OnPointerUp(const PointerEvent& event) override;

protected:
    void Update() override;
    void OnDisable() override { Lift(); }

private:
    void Lift();

    Setup _setup;
    bool _isDown = false;
};

}
