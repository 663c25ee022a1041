/*
 * Follows each finger from landing to lifting and tells the objects under it. Dispatch hands a new
 * touch to Begin, which picks the objects to press and to drag, and later ones to Continue, which
 * may move, release or end the gesture. Handlers can change the scene or disable the system in the
 * middle of this, so gestures are put in or taken out of the list before handlers run. Raycasts
 * are static and cover the screen canvases, whichever system is live.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/layout/Layout.h"

namespace Platform {
namespace {

/// How far a finger may slip, in canvas units, before its press becomes another object's drag.
constexpr float DRAG_THRESHOLD = 12;

// In the order they were enabled, so the last is the current one.
std::vector<Ref<EventSystem>> liveSystems;

/// The first live one; an object may carry others that are switched off.
template <class Handler>
Handler* LiveHandler(const Object& object) {
    for (const auto& component : object.Components()) {
        auto* const handler = dynamic_cast<Handler*>(component.get());
        if (handler && component->IsLive()) return handler;
    }
    return nullptr;
}

template <class Handler>
bool Handles(const Object& object) {
    return LiveHandler<Handler>(object) != nullptr;
}

// Starts with the object itself and climbs its parents; null when none handles it, or when given
// null.
template <class Handler>
Ref<Object> NearestHandler(Ref<Object> object) {
    while (object && !Handles<Handler>(*object)) object = object->Parent();
    return object;
}

/// Also reaches an object that has been hidden, so that what a press began can always be ended.
template <class Handler>
void Send(const Ref<Object>& object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    // By index, since a handler may add components.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        Component* const component = object->Components()[i].get();
        auto* const handler = dynamic_cast<Handler*>(component);
        if (handler && component->IsEnabled()) Log::Guard([&] { (handler->*method)(event); });
    }
}

// An object with a live handler stops fingers even without a graphic.
bool StopsFingers(const Object& object) {
    const Ref<Graphic> graphic = object.Get<Graphic>();
    if (graphic && graphic->IsLive() && graphic->IsRaycastTarget()) return true;
    return Handles<IPointerHandler>(object) || Handles<IDragHandler>(object);
}

bool Covers(const Object& object, Vec2 point) {
    const Ref<RectTransform> rect = object.Get<RectTransform>();
    const Vec3 scale = object.WorldScale();
    // A rectangle scaled to zero on x or y has no inverse to take the point through.
    return rect && scale.x * scale.y != 0 && rect->LocalRect().Contains(object.InverseTransformPoint({point, 0}));
}

void DispatchWheel(const Input::Wheel& wheel) {
    // A handler whose OnWheel gives false passes the turn on to the next one above it.
    for (Ref<Object> object = EventSystem::Raycast(wheel.position); object; object = object->Parent()) {
        IDragHandler* const handler = LiveHandler<IDragHandler>(*object);
        if (handler && handler->OnWheel(wheel.notches)) return;
    }
}

}

Ref<EventSystem> EventSystem::Current() { return liveSystems.empty() ? nullptr : liveSystems.back(); }

std::vector<Ref<Object>> EventSystem::RaycastAll(Vec2 point) {
    Layout::Flush();
    std::vector<Ref<Object>> hits;
    for (const Canvas* canvas : Canvas::All(Canvas::Space::Screen)) {
        canvas->Walk([&](Object& object, const Appearance& appearance) {
            // False skips the children as well, whereas a mere miss below does not, as a child may
            // reach outside its parent.
            if (!appearance.blocksRaycasts || (appearance.clip && !appearance.clip->Contains(point))) return false;
            if (Covers(object, point) && StopsFingers(object)) hits.emplace_back(object);
            return true;
        });
    }
    std::ranges::reverse(hits);
    return hits;
}

Ref<Object> EventSystem::Raycast(Vec2 point) {
    const std::vector<Ref<Object>> hits = RaycastAll(point);
    return hits.empty() ? nullptr : hits.front();
}

bool EventSystem::IsOver(Vec2 point, Layer layer) {
    return std::ranges::any_of(RaycastAll(point), [layer](const Ref<Object>& hit) { return hit->Layer() == layer; });
}

Ref<Object> EventSystem::PressTargetAt(Vec2 point) { return NearestHandler<IPointerHandler>(Raycast(point)); }

void EventSystem::Dispatch() {
    for (const Touch& touch : Input::Touches()) {
        // A handler of an earlier touch may have disabled this system, which has then ended its
        // listed gestures.
        if (!IsLive()) return;
        touch.phase == TouchPhase::Began ? Begin(touch) : Continue(touch);
    }
    if (Input::WheelTurn().notches != Vec2(0)) DispatchWheel(Input::WheelTurn());
}

void EventSystem::OnEnable() { liveSystems.emplace_back(this); }

void EventSystem::OnDisable() {
    std::erase(liveSystems, this);
    // The list is emptied before any handler runs, so that none can alter it during the loop.
    // Presses and drags are ended, but nothing is clicked.
    for (Gesture& gesture : std::exchange(_gestures, {})) End(gesture, false);
}

// Both targets are sought from the same hit, so a finger on a button in a scrolling list can press
// the button and drag the list.
void EventSystem::Begin(const Touch& touch) {
    const Ref<Object> hit = Raycast(touch.position);
    const Gesture gesture{.event = {touch.fingerId, touch.position, Vec2(0), touch.position},
                          .pressed = NearestHandler<IPointerHandler>(hit),
                          .dragged = NearestHandler<IDragHandler>(hit)};
    // Listed before the handlers run, so that if one disables this system, OnDisable finds the
    // gesture and ends it.
    _gestures.push_back(gesture);
    Send(gesture.pressed, &IPointerHandler::OnPointerDown, gesture.event);
}

void EventSystem::Continue(const Touch& touch) {
    const auto found = std::ranges::find(_gestures, touch.fingerId, [](const Gesture& g) { return g.event.pointerId; });
    // The finger landed while this system was not listening.
    if (found == _gestures.end()) return;
    // Out of the list while its handlers run, as one of them may disable this system.
    Gesture gesture = std::move(*found);
    _gestures.erase(found);

    // An object hidden under the finger gets its pointer-up now and can no longer be clicked.
    if (gesture.pressed && !gesture.pressed->IsActiveInHierarchy()) Release(gesture);
    if (touch.position != gesture.event.position) Move(gesture, touch.position);
    // If a handler has just disabled this system, OnDisable could not see this gesture, so it is
    // ended here.
    if (touch.IsDown() && IsLive()) {
        _gestures.push_back(std::move(gesture));
    } else {
        End(gesture, touch.phase == TouchPhase::Ended);
    }
}

void EventSystem::Move(Gesture& gesture, Vec2 position) {
    PointerEvent& event = gesture.event;
    event.delta = position - event.position;
    event.position = position;
    if (!gesture.dragged || !gesture.dragged->IsActiveInHierarchy()) return;

    if (!gesture.isDragging) {
        // An object that takes both press and drag starts dragging at the first movement and keeps
        // its press, so it may still be clicked at the end.
        if (gesture.pressed != gesture.dragged) {
            // Measured from where the finger landed, in pixels: at 1.5 pixels per unit the
            // threshold is 18. Later deltas hold only the latest step, so the slip before the
            // threshold is not in them.
            if (Distance(position, event.pressPosition) < DRAG_THRESHOLD * Canvas::ScaleFactor()) return;
            Release(gesture);
        }
        gesture.isDragging = true;
        Send(gesture.dragged, &IDragHandler::OnBeginDrag, event);
    }
    Send(gesture.dragged, &IDragHandler::OnDrag, event);
}

// Clears the target before sending, so a press gets one pointer-up however often this is called.
void EventSystem::Release(Gesture& gesture) {
    Send(std::exchange(gesture.pressed, {}), &IPointerHandler::OnPointerUp, gesture.event);
}

void EventSystem::End(Gesture& gesture, bool mayClick) {
    const Ref<Object> pressed = gesture.pressed;
    // Decided before Release, which clears the target and whose handlers may move or hide things.
    // The finger must lift over the object it pressed.
    const bool isClick = mayClick && pressed && PressTargetAt(gesture.event.position) == pressed;
    Release(gesture);
    if (isClick) Send(pressed, &IPointerHandler::OnPointerClick, gesture.event);
    if (gesture.isDragging) Send(gesture.dragged, &IDragHandler::OnEndDrag, gesture.event);
}

}
