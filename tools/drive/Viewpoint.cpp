/*
 * Works out with ray casts where to look, where to touch and where to stand so that a tap meets a
 * given object. Points to try are sampled from the object's colliders; a view counts only if
 * slightly turned views meet the object as well, and a standing place counts only if such a view
 * exists from there. No frame runs in here, so an answer describes the scene of this moment and
 * may be outdated once people move. What needs the player or the camera throws when either is
 * absent.
 */
#include "drive/Viewpoint.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "drive/Failure.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/system/Screen.h"
#include "platform/ui/EventSystem.h"
#include "player/PlayerUnit.h"
#include "player/interaction/FPSInteraction.h"
#include "player/interaction/IInteractable.h"
#include "state/scene/TriggerInteractionForwarder.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead::Drive::Viewpoint {
namespace {

/// A little inside the camera's own limits.
constexpr float HIGHEST_PITCH = -28;
// Pitch grows downwards, so the upper limit of the view is the negative one.
constexpr float LOWEST_PITCH = 53;
/// Parts of the hand's reach: what counts as within it, and where a walk aims to end.
constexpr float SAFE_REACH = 0.93F;
// Smaller than the safe part, so that a walk that ends a little off its place still passes
// `PointWithinReach`. With a reach of 2, places are chosen for 1.7 and accepted up to 1.86.
constexpr float EASY_REACH = 0.85F;

std::vector<Bounds> BodiesOf(const Object& target) {
    std::vector<Bounds> bodies;
    for (const Ref<Collider>& collider : target.GetAllInChildren<Collider>()) {
        // Other roles are left out, since a box that rays do not meet would give points at which
        // nothing can be hit.
        const bool meetsRays = collider->Role() == ColliderRole::Solid || collider->Role() == ColliderRole::Target;
        if (meetsRays && collider->IsLive()) bodies.push_back(collider->WorldBounds());
    }
    return bodies;
}

/// The middle of each body, then points towards its faces and corners.
std::vector<Vec3> PointsOf(const Object& target) {
    // Offsets are parts of the body's full size from its middle, so 0.33 stays inside the box,
    // whose faces are at 0.5. That makes 27 points for each body, and with 0 first the middle is
    // tried before the others.
    constexpr float STEPS[] = {0, 0.33F, -0.33F};
    std::vector<Vec3> points;
    for (const Bounds& body : BodiesOf(target)) {
        for (const float x : STEPS) {
            for (const float z : STEPS) {
                for (const float y : STEPS) points.push_back(body.Center() + body.Size() * Vec3(x, y, z));
            }
        }
    }
    return points;
}

bool Meets(const Ray& ray, const Object& target, float range) {
    const auto hit = Physics::Raycast(ray, range);
    if (!hit) return false;
    const Object& met = hit->collider->GetObject();
    // An interactable has to be met itself, because a child with its own collider is a different
    // object to the ray. For other targets, a hit on anything within them counts.
    return target.Get<IInteractable>() ? &met == &target : met.IsWithin(target);
}

/// A view that is a little off must still meet the object, or the edge of a nearer thing would take the tap.
bool MeetsSquarely(Vec3 eye, Vec3 point, const Object& target, float range) {
    constexpr float LEEWAY = 1.2F;
    const Quat view = LookRotation(point - eye);
    // Euler angles may come as 350 for a view 10 above level; `DeltaAngle` makes that -10, which
    // can be compared with the limits.
    const float pitch = DeltaAngle(0, EulerAngles(view).x);
    if (pitch < HIGHEST_PITCH || pitch > LOWEST_PITCH) return false;
    // The view itself and four views turned by 1.2 degrees to each side, up and down. At a
    // distance of 2 that is about 0.04 beside the point.
    return std::ranges::all_of(
        std::initializer_list<Vec2>{{0, 0}, {LEEWAY, 0}, {-LEEWAY, 0}, {0, LEEWAY}, {0, -LEEWAY}}, [&](Vec2 off) {
            return Meets({eye, view * Euler(off.y, off.x, 0) * FORWARD}, target, range);
        });
}

float Reach(float part) { return GlobalGameSettings::MaxInteractionDistance() * part; }

/// Standing in a zone opens its popup, which covers the view.
std::vector<Bounds> Zones() {
    // Zones are widened by the player's size, so that testing a single point stands for the whole
    // body: 0.9 across adds 0.45 on each side.
    constexpr Vec3 BODY{0.9F, 4, 0.9F};
    std::vector<Bounds> zones;
    for (const Ref<TriggerInteractionForwarder>& zone : World::FindAll<TriggerInteractionForwarder>()) {
        const Ref<Collider> collider = zone->GetObject().Get<Collider>();
        if (collider)
            zones.push_back(Bounds::Around(collider->WorldBounds().Center(), collider->WorldBounds().Size() + BODY));
    }
    return zones;
}

}

PlayerUnit& Player() {
    const Ref<PlayerUnit> player = PlayerUnit::Current();
    if (!player || !Camera::Main()) throw Failure("the player is not in the hotel");
    return *player;
}

Object& Eye() {
    // Called for its check alone, which also makes sure that there is a main camera.
    Player();
    return Camera::Main()->GetObject();
}

Vec3 MiddleOf(const Object& target) {
    const std::vector<Bounds> bodies = BodiesOf(target);
    // Only the first body counts; an object without one is taken at its own position.
    return bodies.empty() ? target.Position() : bodies.front().Center();
}

std::optional<Vec3> AimPoint(Vec3 eye, const Object& target, float range) {
    for (const Vec3& point : PointsOf(target)) {
        if (MeetsSquarely(eye, point, target, range)) return point;
    }
    return {};
}

// Finds where the object can be touched with the view as it is. The ray is as long as physics
// allows, so a result does not mean that the object is within the hand's reach.
std::optional<Vec2> TouchPoint(const Object& target) {
    const Camera& camera = *Eye().Get<Camera>();
    for (const Vec3& point : PointsOf(target)) {
        const Vec3 seen = camera.WorldToScreenPoint(point);
        // A point behind the camera also projects to screen coordinates; only its depth tells it
        // apart.
        if (seen.z <= 0 || !Rect{Vec2(0), Screen::Size()}.Contains(seen)) continue;
        if (EventSystem::IsOver(seen, Layer::UI)) continue;
        if (Meets(camera.ScreenPointToRay(seen), target, Physics::LONGEST_RAY)) return Vec2(seen);
    }
    return {};
}

std::optional<Vec3> PointWithinReach(const Object& target) {
    return AimPoint(Eye().Position(), target, Reach(SAFE_REACH));
}

// Casts 24 rays, every 30 degrees around, level and tilted by 30, and reports an interactable
// closer than 0.8.
bool IsCramped(Vec3 eye) {
    constexpr float ELBOW_ROOM = 0.8F;
    for (float yaw = 0; yaw < 360; yaw += 30) {
        for (const float pitch : {0.0F, 30.0F}) {
            const auto hit = Physics::Raycast({eye, Euler(pitch, yaw, 0) * FORWARD}, ELBOW_ROOM);
            if (hit && hit->collider->GetObject().Get<IInteractable>()) return true;
        }
    }
    return false;
}

// Returns the place with the shortest walk among those tried in the first round that has any. If
// no round has one, the result is the object's own middle at floor level, so the caller still gets
// somewhere to walk to.
Vec3 PlaceToUse(const Object& target) {
    constexpr int DIRECTIONS = 16;
    const Vec3 feet = Player().GetObject().Position();
    // The offset from feet to eye as it is now, carried over to each place to judge the view from
    // there before walking.
    const Vec3 eyeHeight = Eye().Position() - feet;
    const Vec3 middle = Flattened(MiddleOf(target));

    const std::vector<Bounds> zones = Zones();
    const std::vector<Vec3> people = StandingPeople();

    Vec3 best = middle;
    float shortest = std::numeric_limits<float>::max();
    const auto tryPlacesAround = [&](float distance, float room) {
        for (int i = 0; i < DIRECTIONS; ++i) {
            const Vec3 around = Euler(0, 360.0F * static_cast<float>(i) / DIRECTIONS, 0) * FORWARD * distance;
            const NavMesh::Path path = NavMesh::FindPath(feet, middle + around);
            // The cheap tests come first: a path that is no shorter than the best so far is
            // dropped before the many ray casts of the view tests.
            if (!path.isComplete || path.Length() >= shortest) continue;
            // Where the path really ends, which may differ from the point asked for. Everything
            // below judges that end, at the height of the feet.
            const Vec3 place = Flattened(path.corners.back()) + UP * feet.y;
            if (std::ranges::any_of(zones, [place](const Bounds& zone) { return zone.Contains(place); })) continue;
            if (!IsClearOf(people, place, room)) continue;
            if (!AimPoint(place + eyeHeight, target, Reach(EASY_REACH)) || IsCramped(place + eyeHeight)) continue;
            best = place;
            shortest = path.Length();
        }
    };
    // With room to get there, rather than into a gap between two who stand; failing that, beside them, or among them.
    for (const float room : {PERSON_ROOM + 0.25F, PERSON_ROOM, 0.0F}) {
        // The order is a ranking: room from people outweighs distance, and 1.7 is preferred to 1.2
        // and 2.2 even if those would mean a shorter walk.
        for (const float distance : {1.7F, 1.2F, 2.2F}) {
            tryPlacesAround(distance, room);
            if (best != middle) return best;
        }
    }
    return best;
}

std::vector<Vec3> StandingPeople() {
    std::vector<Vec3> people;
    for (const NavAgent* const agent : NavAgent::All()) {
        // Idle, or stopped with a way ahead, as in the queue of a machine.
        constexpr float AT_A_STANDSTILL = 0.1F;
        // Flattened, so that only the distance across the floor matters later.
        if (Length(agent->Velocity()) < AT_A_STANDSTILL) people.push_back(Flattened(agent->GetObject().Position()));
    }
    return people;
}

bool IsClearOf(const std::vector<Vec3>& people, Vec3 place, float room) {
    // A room of 0 lets every place pass, which is how the last round of `PlaceToUse` ignores
    // people. With nobody standing, all places are clear.
    return std::ranges::all_of(people, [&](Vec3 person) { return Length(Flattened(place - person)) >= room; });
}

// Not only what is in focus now: someone who walks by may nudge the player, and the view with them, before the finger
// lands.
bool WouldUseSomething(Vec2 point) {
    const Ref<IInteractable> inFocus = Player().FPSInteraction()->CurrentTarget();
    // Looks at everything along the ray, so an interactable behind another thing counts as well.
    for (const RaycastHit& hit : Physics::RaycastAll(Camera::Main()->ScreenPointToRay(point))) {
        const Ref<IInteractable> met = hit.collider->GetObject().Get<IInteractable>();
        const bool isWithinReach = hit.distance <= GlobalGameSettings::MaxInteractionDistance();
        // `met` is tested first, as both it and the focus may be empty and would then compare
        // equal.
        if (met && (met == inFocus || isWithinReach || met->IsAlwaysActive())) return true;
    }
    return false;
}

// Looks for a point where the finger lands on the panel without using something in the world.
// Besides the wish it tries the centres of a 12 by 12 grid: on a screen of 1200 by 600 the cells
// are 100 by 50, and the first centre is at 50, 25.
std::optional<Vec2> LandingPoint(const Object& panel, Vec2 wish) {
    constexpr int CELLS = 12;
    std::vector<Vec2> points{wish};
    for (int x = 0; x < CELLS; ++x) {
        for (int y = 0; y < CELLS; ++y) points.push_back((Vec2(x, y) + 0.5F) / float{CELLS} * Screen::Size());
    }
    // The wish has distance 0 and so comes first; the others follow from near to far, which makes
    // the first that fits the nearest.
    std::ranges::stable_sort(points, {}, [wish](Vec2 point) { return Distance(point, wish); });

    std::optional<Vec2> nearest;
    for (const Vec2& point : points) {
        if (EventSystem::PressTargetAt(point) != &panel) continue;
        if (!WouldUseSomething(point)) return point;
        // Kept for a panel on which each point would use something: the nearest is still returned
        // then. The result is empty only if no point tried lands on the panel.
        if (!nearest) nearest = point;
    }
    return nearest;
}

}
