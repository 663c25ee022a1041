#pragma once

#include "platform/core/Math.h"

namespace Platform {

/// Positions are pixels from the bottom left of the screen.
struct PointerEvent {
    int pointerId = 0; ///< The finger's id in Input::Touches().
    Vec2 position{0};
    Vec2 delta{0}; ///< Since the previous frame.
    Vec2 pressPosition{0};
};

/// For a component that is pressed. A press goes to the topmost thing under the finger, or to its nearest
/// ancestor with such a component. An object with one is hit all over its rectangle, drawn or not.
class IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every down, wherever the finger is and also when the object was hidden meanwhile.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Follows the up of a finger that lifted over the object it pressed.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~IPointerHandler() = default;
};

/// For a component that is dragged; found like an IPointerHandler. When the drag belongs to another
/// object than the press, as with a button in a list, its beginning ends the press without a click.
class IDragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// The mouse wheel turned over the object. False passes it on to the ancestors.
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }

protected:
    ~IDragHandler() = default;
};

}
