#include "drive/Walking.h"

#include <algorithm>
#include <cmath>
#include <optional>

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

using Viewpoint::IsClearOf;
using Viewpoint::PERSON_ROOM;
using Viewpoint::StandingPeople;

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

float DistanceToStretch(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 stretch = Flattened(to - from);
    const float along =
        SqrLength(stretch) > 0 ? Clamp01(Dot(Flattened(point - from), stretch) / SqrLength(stretch)) : 0;
    return Length(Flattened(point - from) - stretch * along);
}

/// Where the player fits: out of the way of whoever stands on the place.
Vec3 RoomAt(const std::vector<Vec3>& people, Vec3 place) {
    for (const Vec3& person : people) {
        const Vec3 away = Flattened(place - person);
        if (Length(away) < PERSON_ROOM) place = person + (Length(away) > 0 ? Normalized(away) : RIGHT) * PERSON_ROOM;
    }
    return place;
}

bool CanStand(const std::vector<Vec3>& people, Vec3 place, float room) {
    constexpr float OFF_THE_MESH = 0.02F;
    const auto onMesh = NavMesh::NearestPoint(place);
    return onMesh && Length(Flattened(*onMesh - place)) < OFF_THE_MESH && IsClearOf(people, place, room);
}

/// Between two places that are known to do, in steps short enough to miss no corner of a wall or a person.
bool IsOpen(const std::vector<Vec3>& people, Vec3 from, Vec3 to, float room) {
    constexpr float STEP = 0.1F;
    const int steps = 1 + static_cast<int>(Length(Flattened(to - from)) / STEP);
    for (int i = 1; i < steps; ++i) {
        if (!CanStand(people, Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)), room)) return false;
    }
    return true;
}

/// Someone stands on the way from one corner to the next. One who stands at the end is not in the way, nor one at the
/// start whom it leads away from.
bool IsBlocked(const std::vector<Vec3>& people, Vec3 from, Vec3 to) {
    return std::ranges::any_of(people, [&](Vec3 person) {
        const bool isAtTheStart = Length(Flattened(person - from)) < PERSON_ROOM;
        return DistanceToStretch(person, from, to) < PERSON_ROOM && Length(Flattened(person - to)) >= PERSON_ROOM &&
               (!isAtTheStart || Dot(Flattened(to - from), Flattened(person - from)) > 0);
    });
}

/// A place near the start that is no nearer to anyone than the start: the way out of a gap between two who stand, or
/// of a ring of them, may be narrower than it would take to go in.
bool IsBackingOut(const std::vector<Vec3>& people, Vec3 from, Vec3 place) {
    constexpr float NEAR_THE_START = 1.2F;
    constexpr float LEEWAY = 0.05F;
    if (Distance(place, from) > NEAR_THE_START || !CanStand({}, place, 0)) return false;
    return std::ranges::all_of(people, [&](Vec3 person) {
        const float clearance = std::min(PERSON_ROOM, Length(Flattened(from - person)));
        return Length(Flattened(place - person)) >= clearance - LEEWAY;
    });
}

/// A way round the people between two corners, over a grid about them: the corners to go by, or none.
std::optional<std::vector<Vec3>> WayRound(const std::vector<Vec3>& people, Vec3 from, Vec3 to, float room) {
    constexpr float CELL = 0.2F;
    // Wide enough to go round the whole queue, or behind the desk.
    constexpr float MARGIN = 8;
    const Vec3 low = glm::min(from, to) - Vec3(MARGIN, 0, MARGIN);
    const int columns = 1 + static_cast<int>((std::abs(to.x - from.x) + 2 * MARGIN) / CELL);
    const int rows = 1 + static_cast<int>((std::abs(to.z - from.z) + 2 * MARGIN) / CELL);
    const auto placeOf = [&](int cell) {
        const int column = cell % columns;
        const int row = cell / columns;
        return Vec3(low.x + CELL * static_cast<float>(column), from.y, low.z + CELL * static_cast<float>(row));
    };
    const auto cellOf = [&](Vec3 p) {
        const int column = std::clamp(static_cast<int>(std::round((p.x - low.x) / CELL)), 0, columns - 1);
        return column + columns * std::clamp(static_cast<int>(std::round((p.z - low.z) / CELL)), 0, rows - 1);
    };

    // Breadth first, diagonals counting as one step: the way is straightened afterwards.
    const int start = cellOf(from), goal = cellOf(to);
    std::vector<int> cameFrom(static_cast<std::size_t>(columns * rows), -1);
    std::vector<int> frontier{start};
    cameFrom[static_cast<std::size_t>(start)] = start;
    for (std::size_t next = 0; next < frontier.size() && cameFrom[static_cast<std::size_t>(goal)] < 0; ++next) {
        const int cell = frontier[next];
        for (const int across : {-1, 0, 1}) {
            for (const int along : {-columns, 0, columns}) {
                const int column = cell % columns + across;
                const int neighbour = cell + across + along;
                if (column < 0 || column >= columns || neighbour < 0 || neighbour >= columns * rows) continue;
                if (cameFrom[static_cast<std::size_t>(neighbour)] >= 0) continue;
                // Near the start it may first have to back out from between two.
                const Vec3 place = placeOf(neighbour);
                const bool isOpen = CanStand(people, place, room) || IsBackingOut(people, from, place);
                if (neighbour != goal && !isOpen) continue;
                cameFrom[static_cast<std::size_t>(neighbour)] = cell;
                frontier.push_back(neighbour);
            }
        }
    }
    if (cameFrom[static_cast<std::size_t>(goal)] < 0) return {};

    std::vector<Vec3> cells;
    for (int cell = cameFrom[static_cast<std::size_t>(goal)]; cell != start;
         cell = cameFrom[static_cast<std::size_t>(cell)]) {
        cells.push_back(placeOf(cell));
    }
    std::ranges::reverse(cells);
    // Only the turns that the way cannot cut.
    std::vector<Vec3> way;
    Vec3 at = from;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Vec3 ahead = i + 1 < cells.size() ? cells[i + 1] : to;
        if (!IsOpen(people, at, ahead, room)) way.push_back(at = cells[i]);
    }
    return way;
}

/// People are not in the mesh: each stretch of the way that passes one who stands goes round them.
std::vector<Vec3> RoundPeople(Vec3 from, const std::vector<Vec3>& corners) {
    const std::vector<Vec3> people = StandingPeople();
    std::vector<Vec3> way;
    Vec3 at = from;
    for (const Vec3& corner : corners) {
        // With room to spare first, since a way that squeezes between two lines of the queue is slow; then as tight as
        // the body allows.
        for (const float room : {PERSON_ROOM + 0.04F, PERSON_ROOM - 0.02F}) {
            if (!IsBlocked(people, at, corner)) break;
            if (const auto round = WayRound(people, at, corner, room)) {
                way.insert(way.end(), round->begin(), round->end());
                break;
            }
        }
        way.push_back(at = corner);
    }
    return way;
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
    // More than once, since someone who stands behind may leave less room than a step.
    constexpr int TRIES = 3;
    for (int i = 0; i < TRIES && isInTheWay(); ++i) {
        Input::SetKey(Input::Key::Back, true);
        driver.Step(FRAMES);
        Input::SetKey(Input::Key::Back, false);
        driver.Step(2);
    }
}

bool TryWalk(Driver& driver, Vec3 place) {
    Viewpoint::Player();
    BackOff(driver);
    if (!driver.WaitUntil(JOYSTICK_WAIT_SECONDS, [] { return JoystickPoint().has_value(); })) {
        throw Failure("the joystick is hidden or covered");
    }
    const NavMesh::Path path = NavMesh::FindPath(Feet(), RoomAt(StandingPeople(), place));
    if (!path.isComplete) throw Failure(Format("no way leads to {0:F1}, {1:F1}", place.x, place.z));

    // The first corner is where the player stands, or near it if they stand closer to a wall than a path would go.
    const std::vector<Vec3> corners(path.corners.begin() + (path.corners.size() > 1 ? 1 : 0), path.corners.end());
    Finger thumb(driver, THUMB, *JoystickPoint());
    return Follow(thumb, RoundPeople(Feet(), corners));
}

/// False when stuck.
bool TryWalkTo(Driver& driver, Vec3 place) {
    // Someone who stands in the way, at a machine or in a doorway, moves on in a while, as a player would wait for.
    constexpr double GIVE_WAY_SECONDS = 1.5;
    for (int i = 0; i < PATH_TRIES; ++i) {
        if (TryWalk(driver, place)) {
            driver.Step();
            return true;
        }
        driver.Wait(GIVE_WAY_SECONDS);
    }
    return false;
}

}

void WalkTo(Driver& driver, Vec3 place) {
    if (!TryWalkTo(driver, place)) {
        throw Failure(
            Format("stuck at {0:F2}, {1:F2} on the way to {2:F2}, {3:F2}", Feet().x, Feet().z, place.x, place.z));
    }
}

void WalkTo(Driver& driver, const Ref<Object>& target) {
    // People may stand on the place, or between it and the player, but the object may be within reach all the same.
    const auto walkOrSee = [&] {
        const Vec3 place = Viewpoint::PlaceToUse(*target);
        if (!TryWalkTo(driver, place) && !Viewpoint::PointWithinReach(*target)) {
            throw Failure(Format("stuck at {0:F2}, {1:F2} on the way to {2:F2}, {3:F2}, near {4}", Feet().x, Feet().z,
                                 place.x, place.z, target->Path()));
        }
    };
    if (target && Viewpoint::IsCramped(Viewpoint::Eye().Position())) walkOrSee();
    // What could not be judged from afar, behind a shut door or still moving, is judged again from close by.
    for (int i = 0; i < PATH_TRIES && target && !Viewpoint::PointWithinReach(*target); ++i) walkOrSee();
}

}
