#include "drive/Walking.h"

#include "drive/Finger.h"
#include "drive/Viewpoint.h"
#include "platform/core/Format.h"
#include "platform/input/Input.h"
#include "platform/navigation/NavMesh.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/KeyStick.h"
#include "player/PlayerUnit.h"

namespace Orvanstead::Drive {
namespace {

constexpr int THUMB = 1;
/// Past the joystick's full deflection, in canvas units.
constexpr float FULL_PUSH = 90;
/// A little more than a frame's stride.
constexpr float CORNER_REACHED = 0.07F;
/// Long enough for a popup to close, or a glide from the desk to end.
constexpr double JOYSTICK_WAIT_SECONDS = 2;
/// Frames without headway after which a new path is tried; a door opens in fewer.
constexpr int PATIENCE = 90;
constexpr int PATH_TRIES = 3;

Vec3 Feet() { return Viewpoint::Player().GetObject().Position(); }

std::optional<Vec2> JoystickPoint() {
    for (const Ref<KeyStick>& stick : World::FindAll<KeyStick>()) {
        if (stick->IsLive()) return Viewpoint::LandingPoint(stick->GetObject(), stick->RestPoint());
    }
    return {};
}

Vec2 PushTowards(Vec3 way) {
    const Vec3 right = Normalized(Flattened(Viewpoint::Eye().Right()));
    const Vec3 ahead = Normalized(Flattened(Viewpoint::Eye().Forward()));
    return Normalized(Vec2(Dot(way, right), Dot(way, ahead))) * FULL_PUSH * Canvas::ScaleFactor();
}

/// False when something is in the way.
bool Follow(Finger& thumb, const std::vector<Vec3>& corners) {
    constexpr float HEADWAY = 0.02F;
    const Vec2 centre = thumb.Point();
    for (const Vec3& corner : corners) {
        float nearest = Length(Flattened(corner - Feet()));
        for (int idleFrames = 0; nearest > CORNER_REACHED; ++idleFrames) {
            if (idleFrames > PATIENCE) return false;
            thumb.MoveTo(centre + PushTowards(corner - Feet()));
            const float left = Length(Flattened(corner - Feet()));
            if (left > nearest - HEADWAY && left > CORNER_REACHED) continue;
            nearest = left;
            idleFrames = 0;
        }
    }
    return true;
}

/// Right before the desk, it may fill the whole joystick. The keys use nothing.
void BackOff(Driver& driver) {
    constexpr int FRAMES = 20;
    const auto isInTheWay = [] { return JoystickPoint() && Viewpoint::WouldUseSomething(*JoystickPoint()); };
    if (!isInTheWay()) return;
    Input::SetKey(Input::Key::Back, true);
    driver.Step(FRAMES);
    Input::SetKey(Input::Key::Back, false);
    driver.Step(2);
}

bool TryWalk(Driver& driver, Vec3 place) {
    Viewpoint::Player();
    BackOff(driver);
    if (!driver.WaitUntil(JOYSTICK_WAIT_SECONDS, [] { return JoystickPoint().has_value(); })) {
        throw Failure("the joystick is hidden or covered");
    }
    const NavMesh::Path path = NavMesh::FindPath(Feet(), place);
    if (!path.isComplete) throw Failure(Format("no way leads to {0:F1}, {1:F1}", place.x, place.z));

    // The first corner is where the player stands, or near it if they stand closer to a wall than a path would go.
    const std::vector<Vec3> corners(path.corners.begin() + (path.corners.size() > 1 ? 1 : 0), path.corners.end());
    Finger thumb(driver, THUMB, *JoystickPoint());
    return Follow(thumb, corners);
}

}

void WalkTo(Driver& driver, Vec3 place) {
    for (int i = 0; i < PATH_TRIES; ++i) {
        const bool hasArrived = TryWalk(driver, place);
        driver.Step();
        if (hasArrived) return;
    }
    throw Failure(Format("stuck at {0:F2}, {1:F2} on the way to {2:F2}, {3:F2}", Feet().x, Feet().z, place.x, place.z));
}

void WalkTo(Driver& driver, const Ref<Object>& target) {
    if (target && Viewpoint::IsCramped(Viewpoint::Eye().Position())) WalkTo(driver, Viewpoint::PlaceToUse(*target));
    // What could not be judged from afar, behind a shut door or still moving, is judged again from close by.
    for (int i = 0; i < PATH_TRIES && target && !Viewpoint::PointWithinReach(*target); ++i) {
        WalkTo(driver, Viewpoint::PlaceToUse(*target));
    }
}

}
