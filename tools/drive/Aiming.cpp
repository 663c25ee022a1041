/*
 * Turns the player's view and uses objects by dragging, tapping and holding with a finger. The
 * remaining turn is worked out anew from the eye's angles after each move, so a drag steers by
 * what the view really did. `Use` taps the object where it appears on screen if the player stays
 * frozen; otherwise it walks up, turns to a point within reach and presses the middle of the
 * screen. Obstacles that outlast a short wait are thrown as `Failure`.
 */
#include "drive/Aiming.h"

#include "drive/Finger.h"
#include "drive/Viewpoint.h"
#include "drive/Walking.h"
#include "platform/physics/Physics.h"
#include "platform/scene/World.h"
#include "platform/system/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "player/CameraDragPanel.h"
#include "player/PlayerUnit.h"
#include "player/interaction/FPSInteraction.h"
#include "player/interaction/IHoldInteractable.h"

namespace Orvanstead::Drive {
namespace {

/// A guess on the safe side: each frame corrects what the last one left.
constexpr float PIXELS_PER_DEGREE = 4;
constexpr float FASTEST_DRAG = 50;
/// Enough to turn a press into a drag, in canvas units.
constexpr float DRAG_LEAD = 16;
constexpr float CLOSE_ENOUGH_DEGREES = 0.1F;
constexpr int STROKES = 6;
/// Long enough for a popup to close, or a glide to end.
constexpr double VIEW_WAIT_SECONDS = 2;
/// A player who has just left the desk is held for no longer than this.
constexpr double LEAVING_SECONDS = 0.6;

/// Degrees to the right and up.
Vec2 TurnTo(Vec3 point) {
    const Vec3 now = Viewpoint::Eye().EulerAngles();
    const Vec3 wanted = EulerAngles(LookRotation(point - Viewpoint::Eye().Position()));
    // Pitch is taken the other way round from yaw, since its angle shrinks as the view rises.
    return {DeltaAngle(now.y, wanted.y), DeltaAngle(wanted.x, now.x)};
}

std::optional<Vec2> StrokeStart(Vec2 turn) {
    if (Viewpoint::Player().IsFrozen()) return {};
    for (const Ref<CameraDragPanel>& panel : World::FindAll<CameraDragPanel>()) {
        // The drag starts on the side away from the turn, to leave it room: turning right on a
        // screen of 1280 by 720 asks for x = 1280 * 0.15 = 192 and y = 360.
        return Viewpoint::LandingPoint(panel->GetObject(), Screen::Size() * (0.5F - Normalized(turn) * 0.35F));
    }
    return {};
}

/// True when the view is there or turns no further; false when the finger ran out of screen.
bool Stroke(Driver& driver, Vec2 start, Vec3 point) {
    Finger finger(driver, Driver::HAND, start);
    finger.MoveTo(start + Normalized(TurnTo(point)) * DRAG_LEAD * Canvas::ScaleFactor());
    for (Vec2 turn = TurnTo(point); Length(turn) > CLOSE_ENOUGH_DEGREES;) {
        // A turn of 30 degrees asks for 120 pixels and is cut to 50; one of 2 degrees moves 8.
        // Each axis is clamped on its own.
        const Vec2 next = finger.Point() + glm::clamp(turn * PIXELS_PER_DEGREE, -FASTEST_DRAG, FASTEST_DRAG);
        if (!Rect{Vec2(0), Screen::Size()}.Contains(next)) return false;
        finger.MoveTo(next);
        const Vec2 before = std::exchange(turn, TurnTo(point));
        // When a move changes the remaining turn by less than 0.025 degrees, the view has stopped
        // following and more dragging would gain nothing.
        if (Distance(before, turn) < CLOSE_ENOUGH_DEGREES / 4) break;
    }
    return true;
}

void TurnView(Driver& driver, Vec3 point) {
    // A stroke that runs out of screen is followed by another from a fresh start, up to six in
    // all.
    for (int i = 0; i < STROKES && Length(TurnTo(point)) > CLOSE_ENOUGH_DEGREES; ++i) {
        const auto start = [point] { return StrokeStart(TurnTo(point)); };
        if (!driver.WaitUntil(VIEW_WAIT_SECONDS, [&] { return start().has_value(); })) {
            throw Failure("the view is fixed or covered");
        }
        const bool isDone = Stroke(driver, *start(), point);
        driver.Step();
        if (isDone) return;
    }
}

Object& Present(const Ref<Object>& target) {
    if (!target || !target->IsActiveInHierarchy()) throw Failure("the object is gone");
    return *target;
}

void TapOnScreen(Driver& driver, const Ref<Object>& target) {
    // The point is sought anew on each check, so a target that vanishes during the wait throws
    // instead of being dereferenced.
    const auto point = [&] { return Viewpoint::TouchPoint(Present(target)); };
    if (!driver.WaitUntil(VIEW_WAIT_SECONDS, [&] { return point().has_value(); })) {
        throw Failure(target->Path() + " cannot be touched from here");
    }
    driver.Tap(*point());
}

void HoldCentre(Driver& driver) {
    const Ref<FPSInteraction> hand = Viewpoint::Player().FPSInteraction();
    const Finger finger(driver, Driver::HAND, Screen::Size() / 2.0F);
    while (hand && hand->IsSameTarget()) driver.Step();
}

}

void AimAt(Driver& driver, const Ref<Object>& target) {
    const auto point = Viewpoint::AimPoint(Viewpoint::Eye().Position(), Present(target), Physics::LONGEST_RAY);
    TurnView(driver, point.value_or(Viewpoint::MiddleOf(*target)));
}

void AimAt(Driver& driver, Vec3 point) { TurnView(driver, point); }

void Use(Driver& driver, const Ref<Object>& target) {
    const auto isFree = [] { return !Viewpoint::Player().IsFrozen(); };
    if (!driver.WaitUntil(LEAVING_SECONDS, isFree)) return TapOnScreen(driver, target);

    WalkTo(driver, target);
    // Frames may have passed while walking, so the target is checked again before it is used.
    const auto point = Viewpoint::PointWithinReach(Present(target));
    if (!point) throw Failure(target->Path() + " cannot be reached");
    TurnView(driver, *point);

    const Vec2 centre = Screen::Size() / 2.0F;
    if (!driver.WaitUntil(VIEW_WAIT_SECONDS, [centre] { return !EventSystem::IsOver(centre, Layer::UI); })) {
        throw Failure("the middle of the screen is covered by " + EventSystem::Raycast(centre)->Path());
    }
    // A target without an `IInteractable` of its own skips the focus check.
    const Ref<IInteractable> usable = Present(target).Get<IInteractable>();
    if (usable && usable != Viewpoint::Player().FPSInteraction()->CurrentTarget()) {
        throw Failure(target->Path() + " does not come into focus");
    }
    if (!target->Get<IHoldInteractable>()) return driver.Tap(centre);
    HoldCentre(driver);
    driver.Step();
}

}
