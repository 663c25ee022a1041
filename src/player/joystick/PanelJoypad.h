#pragma once

#include "foundation/behaviours/BehaviourBase.h"
#include "platform/core/Geometry.h"
#include "platform/ui/PointerEvent.h"
#include "player/joystick/IPlayableCharacter.h"

namespace Platform {
class GroupFader;
class RectTransform;
}

namespace Velk::VirtualWorld {

/// The floating joystick: its base goes wherever a finger lands on this object's rectangle.
class PanelJoypad : public BehaviourBase, public IPointerHandler {
public:
    enum class JoypadVisibleType { Unknown = -1, Invisible, Visible_Activated, Visible_Always };

    struct Setup {
        bool interactable = true;
        JoypadVisibleType visibleType = JoypadVisibleType::Visible_Activated;
        /// The dead zone and the full deflection, in the base's own units.
        float conditionRadius = 15;
        float limitRadius = 120;
        Ref<GroupFader> group = {};
        Ref<RectTransform> viewport = {};
        /// Where the base rests.
        Ref<RectTransform> defaultRoot = {};
        /// The base, with its pivot in the middle, and the knob, a child anchored there.
        Ref<RectTransform> frame = {};
        Ref<RectTransform> pad = {};
    };

    explicit PanelJoypad(Setup setup) : _setup(std::move(setup)) {}

    void Init();
    void Release();
    void ForceFinishInput();

    bool Interactable() const { return _setup.interactable; }
    void SetInteractable(bool interactable) { _setup.interactable = interactable; }
    JoypadVisibleType VisibleType() const { return _setup.visibleType; }
    void SetVisibleType(JoypadVisibleType visibleType);
    Ref<IPlayableCharacter> Target() const { return _target; }
    void SetTarget(const Ref<IPlayableCharacter>& target) { _target = target; }

    /// Keeps the whole travel of the knob inside `rect`.
    Vec2 ClampLocalPointToRect(const Rect& rect, Vec2 localPoint) const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void Update() override;
    float Alpha() const;
    void SetAlpha(float alpha);

private:
    static constexpr int NO_FINGER = -1;

    void DragTo(Vec2 screenPoint);
    void PlaceBase(Vec3 position);

    Setup _setup;
    Ref<IPlayableCharacter> _target;
    bool _beginInput = false;
    int _joypadTouchId = NO_FINGER;
};

}
