#pragma once

#include <vector>

#include "platform/input/Touch.h"
#include "platform/scene/Object.h"
#include "platform/ui/PointerEvent.h"

namespace Platform {

/// Turns fingers into presses, clicks and drags on the screen's canvases. Every scene with controls needs one.
class EventSystem final : public Component {
public:
    /// The one enabled last, if it is still live.
    static Ref<EventSystem> Current();

    /// Everything under a screen point that stops a finger, topmost first.
    static std::vector<Ref<Object>> RaycastAll(Vec2 point);
    static Ref<Object> Raycast(Vec2 point);
    /// Whether any of those is on that layer.
    static bool IsOver(Vec2 point, Layer layer);
    /// The object that a finger landing there would press, if any.
    static Ref<Object> PressTargetAt(Vec2 point);

    /// Delivers this frame's input.
    void Dispatch();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// One finger, from landing to lifting.
    struct Gesture {
        PointerEvent event;
        Ref<Object> pressed;
        Ref<Object> dragged;
        bool isDragging = false;
    };

    void Begin(const Touch& touch);
    void Continue(const Touch& touch);
    static void Move(Gesture& gesture, Vec2 position);
    static void Release(Gesture& gesture);
    static void End(Gesture& gesture, bool mayClick);

    std::vector<Gesture> _gestures;
};

}
