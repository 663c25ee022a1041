/*
 * Scrolls by moving the content's anchored position; the offset is not stored but read back from
 * where the content stands. Dragging, the wheel, coasting and direct positioning all end in
 * ScrollTo, which raises OnValueChanged. During a drag LateUpdate measures the velocity, and after
 * release it lets Coast use that up.
 */
#include "platform/ui/ScrollView.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/ui/layout/Layout.h"

namespace Platform {
namespace {

/// An offset grows to the right and downward, so the content itself moves the other way in x only.
constexpr Vec2 OFFSET_TO_CONTENT{-1, 1};

constexpr float UNITS_PER_NOTCH = 90;
/// The furthest that the content can be pulled beyond an end.
constexpr float MAX_STRETCH = 160;
constexpr float RESTING_SPEED = 5;
constexpr float RESTING_DISTANCE = 0.25F;

// Rates of decay, per second.
constexpr float FRICTION = 2.5F;
constexpr float BRAKING = 35;
// Shrinks the distance beyond an end: after 0.05 seconds about half is left, as exp(-0.7) is 0.5.
constexpr float SPRING = 14;
constexpr float FORGETTING = 25;

}

Ref<RectTransform> ScrollView::Viewport() const {
    return _setup.viewport ? _setup.viewport : GetObject().Get<RectTransform>();
}

Vec2 ScrollView::NormalizedPosition() const {
    // Pending layout changes could still alter the sizes that Range and Offset read.
    Layout::Flush();
    const Vec2 range = Range();
    const Vec2 offset = Offset();
    return {range.x > 0 ? offset.x / range.x : 0, range.y > 0 ? offset.y / range.y : 0};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    Layout::Flush();
    StopMovement();
    ScrollTo(position * Range());
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // The first finger keeps the content until it lifts; others are ignored.
    if (_finger) return;
    _finger = event.pointerId;
    _grabPoint = ToViewport(event.position);
    _grabOffset = _lastOffset = Offset();
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (_finger != event.pointerId) return;
    const Vec2 wanted = _grabOffset + (ToViewport(event.position) - _grabPoint) * OFFSET_TO_CONTENT;
    const Vec2 inside = glm::clamp(wanted, Vec2(0), Range());
    const Vec2 beyond = wanted - inside;
    // The pull meets growing resistance: 320 units beyond an end move the content 80, and no pull
    // reaches MAX_STRETCH.
    ScrollTo(inside + beyond * MAX_STRETCH / (glm::abs(beyond) + 2 * MAX_STRETCH));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (_finger != event.pointerId) return;
    _finger.reset();
    _isCoasting = true;
    // Coasting stays on even without inertia, since Coast also brings the content back from beyond
    // its ends.
    if (!_setup.inertia) StopMovement();
}

bool ScrollView::OnWheel(Vec2 notches) {
    // A view that does not scroll vertically uses the ordinary wheel for sideways movement.
    const Vec2 turn = _setup.vertical ? Vec2(notches.x, -notches.y) : Vec2(notches.x - notches.y, 0);
    StopMovement();
    ScrollTo(glm::clamp(Offset() + turn * UNITS_PER_NOTCH, Vec2(0), Range()));
    return true;
}

void ScrollView::LateUpdate() {
    const float delta = Time::UnscaledDelta();
    if (!_setup.content || delta <= 0) return;
    Layout::Flush();

    if (_finger) {
        const Vec2 moved = (Offset() - _lastOffset) * OFFSET_TO_CONTENT;
        // A running average that frame rate hardly affects. A finger that rests before lifting
        // lets the velocity fade, so the content is not flung.
        _velocity = Lerp(moved / delta, _velocity, std::exp(-FORGETTING * delta));
        _lastOffset = Offset();
    } else if (_isCoasting) {
        Coast(delta);
    } else {
        // The content may have shrunk.
        ScrollTo(glm::clamp(Offset(), Vec2(0), Range()));
    }
}

void ScrollView::OnDisable() {
    _finger.reset();
    _isCoasting = false;
    StopMovement();
}

// Content smaller than the viewport gives 0, so it cannot scroll.
Vec2 ScrollView::Range() const { return glm::max(_setup.content->Size() - Viewport()->Size(), Vec2(0)); }

Vec2 ScrollView::Offset() const {
    // The content's local position is compared with the viewport's rectangle, so it must be the
    // viewport's direct child.
    const Vec2 corner =
        Vec2(_setup.content->GetObject().LocalPosition()) + _setup.content->LocalRect().At(Anchor::TopLeft);
    return (corner - Viewport()->LocalRect().At(Anchor::TopLeft)) * OFFSET_TO_CONTENT;
}

void ScrollView::ScrollTo(Vec2 offset) {
    constexpr float ROUNDING = 0.01F;
    const Vec2 step = (offset - Offset()) * Axes();
    // Keeps the clamp that LateUpdate makes in idle frames from raising the event each time.
    if (Length(step) < ROUNDING) return;
    _setup.content->SetAnchoredPosition(_setup.content->AnchoredPosition() + step * OFFSET_TO_CONTENT);
    OnValueChanged(NormalizedPosition());
}

Vec2 ScrollView::ToViewport(Vec2 screenPoint) const {
    return Viewport()->GetObject().InverseTransformPoint({screenPoint, 0});
}

void ScrollView::Coast(float delta) {
    const Vec2 offset = Offset() + _velocity * OFFSET_TO_CONTENT * delta;
    const Vec2 inside = glm::clamp(offset, Vec2(0), Range());
    const Vec2 beyond = (offset - inside) * Axes();
    for (const Axis axis : {X_AXIS, Y_AXIS})
        _velocity[axis] *= std::exp(-(beyond[axis] == 0 ? FRICTION : BRAKING) * delta);

    // Rest needs both a low speed and a small overshoot; the content then snaps exactly to the
    // end.
    _isCoasting = Length(_velocity) >= RESTING_SPEED || Length(beyond) >= RESTING_DISTANCE;
    if (!_isCoasting) StopMovement();
    ScrollTo(_isCoasting ? inside + beyond * std::exp(-SPRING * delta) : inside);
}

}
