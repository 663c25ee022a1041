/*
 * Walks agents along planned paths and makes them veer round each other and round obstacles.
 * SetDestination only marks a walk as pending; StepAll, once a frame, refreshes the mesh, has
 * every agent take note of its position, and then steps each in turn. A step plans if needed,
 * checks for a firm obstacle, eases speed and sidestep, advances the PathFollower and moves the
 * object. The walk goes from Pending to Underway to Arrived, and back to None in the step after.
 */
#include "platform/navigation/NavAgent.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/Time.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/navigation/PathFollower.h"
#include "platform/scene/LiveList.h"
#include "platform/scene/Object.h"

namespace Platform {
namespace {

/// How far ahead an agent minds others.
constexpr float SIGHT = 2;
/// Within this of its target it walks straight, whoever stands there.
constexpr float FINAL_APPROACH = 0.4F;
/// Two who meet head-on both keep to their right.
constexpr float KEEP_RIGHT_BIAS = 0.05F;
// Share of the gap to the wanted sidestep closed per second: at 60 frames a second, a tenth of it
// each frame.
constexpr float SIDESTEP_RATE = 6;
constexpr float MOVED_BY_OTHERS = 0.001F;

}

NavAgent::NavAgent(Setup setup) : _setup(setup) {}
NavAgent::~NavAgent() = default;

void NavAgent::OnEnable() { LiveList<NavAgent>::Add(this); }

void NavAgent::OnDisable() {
    LiveList<NavAgent>::Remove(this);
    // The walk is dropped, so an agent that is enabled again stands still until it gets a new
    // destination.
    ResetPath();
}

void NavAgent::SetDestination(Vec3 target) {
    // Speed and sidestep are kept, so a new target in mid-walk does not make the agent start again
    // from rest.
    _destination = target;
    _walk = Walk::Pending;
}

void NavAgent::ResetPath() {
    _walk = Walk::None;
    StandStill();
}

void NavAgent::StandStill() {
    _desiredVelocity = Vec3(0);
    _currentSpeed = 0;
    _sidestep = 0;
}

float NavAgent::RemainingDistance() const {
    if (IsPathPending()) return std::numeric_limits<float>::infinity();
    // `_path` is read only while Underway, the one state that guarantees it exists and holds a
    // current plan.
    return _walk == Walk::Underway ? _path->Remaining() : 0;
}

std::span<NavAgent* const> NavAgent::All() { return LiveList<NavAgent>::All(); }

void NavAgent::StepAll() {
    const std::vector<NavAgent*>& agents = LiveList<NavAgent>::All();
    // With nobody walking, the mesh is not refreshed. An agent that has Arrived still counts as
    // walking, so it gets the step that resets it.
    if (std::ranges::all_of(agents, [](const NavAgent* agent) { return agent->_walk == Walk::None; })) return;
    NavMesh::Refresh();
    // All agents are located before any steps, or the first to step would veer round places that
    // others had already left.
    for (NavAgent* const agent : agents) agent->Locate();
    for (NavAgent* const agent : agents) agent->Step(Time::Delta());
}

void NavAgent::Locate() {
    // With position updates off, the object does not follow the walk, and reading it back would
    // undo the progress made.
    if (_walk == Walk::Underway && !_updatesPosition) return;
    const Vec3 position = GetObject().Position();
    const bool wasMoved = SqrLength(position - _position) > MOVED_BY_OTHERS * MOVED_BY_OTHERS;
    // Something else moved the object, so the old path no longer starts where the agent stands and
    // a new one is planned.
    if (_walk == Walk::Underway && wasMoved) _walk = Walk::Pending;
    _position = position;
}

void NavAgent::Step(float delta) {
    // Arrived is cleared here, one step after it was set, which lets HasPath stay true in between.
    // A destination set meanwhile has already made the walk Pending and is not lost.
    if (_walk == Walk::Arrived) ResetPath();
    if (_walk == Walk::None || !KeepPlanFresh()) return;
    if (_isStopped) return StandStill();
    if (IsHeldUp()) {
        // Unlike StandStill this keeps the sidestep, on which the heading that IsHeldUp tests
        // depends.
        _currentSpeed = 0;
        _desiredVelocity = Vec3(0);
        return;
    }

    // With the default setup the full speed of 2 is reached after a quarter of a second.
    _currentSpeed = MoveTowards(_currentSpeed, _setup.speed, _setup.acceleration * delta);
    _sidestep = Lerp(_sidestep, WantedSidestep(), SIDESTEP_RATE * delta);
    _path->Advance(_currentSpeed * delta, _sidestep);
    _position = _path->Position();
    // The full speed, not the current one, so that others judge by SidestepFrom how fast it means
    // to go even while it speeds up.
    _desiredVelocity = _path->Heading(_sidestep) * _setup.speed;
    if (_path->HasArrived()) _walk = Walk::Arrived;
    Show(delta);
}

/// False while there is no mesh to plan on.
bool NavAgent::KeepPlanFresh() {
    if (_walk == Walk::Underway && !_path->IsOutdated()) return true;
    if (!_path) _path = std::make_unique<PathFollower>();
    // A failed plan leaves the walk Pending, so it is tried again in the next step.
    _walk = _path->Plan(_position, _destination) ? Walk::Underway : Walk::Pending;
    return _walk == Walk::Underway;
}

float NavAgent::WantedSidestep() const {
    // Sight shrinks towards the target: with 1.4 left to go it is 1.0, and with 0.3 left it is
    // negative, so nobody ahead counts any more.
    const float sight = std::min(SIGHT, _path->Remaining() - FINAL_APPROACH);
    float sidestep = 0;
    for (const NavAgent* const other : All()) {
        if (other == this) continue;
        sidestep += SidestepFrom(other->_position - _position, other->_setup.radius, other->_desiredVelocity, sight);
    }
    // Where it stands now, since it moves by itself and its velocity is its own affair.
    for (const NavObstacle* const obstacle : NavObstacle::All()) {
        sidestep += SidestepFrom(obstacle->GetObject().Position() - _position, obstacle->Radius(), Vec3(0), sight);
    }
    // Pushes from opposite sides cancel out in the sum, and a crowd on one side cannot exceed a
    // full sidestep.
    return std::clamp(sidestep, -1.0F, 1.0F);
}

bool NavAgent::IsHeldUp() const {
    // Stopped a little short, so that the two never touch.
    constexpr float MARGIN = 0.05F;
    const Vec3 heading = _path->Heading(_sidestep);
    const Vec3 side = Cross(UP, heading);
    for (const NavObstacle* const obstacle : NavObstacle::All()) {
        const Vec3 offset = obstacle->GetObject().Position() - _position;
        if (!obstacle->IsFirm() || std::abs(offset.y) > obstacle->Height()) continue;
        const float room = _setup.radius + obstacle->Radius();
        const Vec3 level = Flattened(offset);
        // Only what lies in front and within the agent's lane blocks it, so an agent can walk away
        // from an obstacle it touches. Two radii of 0.3 give a room of 0.6 and a halt at 0.65.
        const bool isAhead = Dot(level, heading) > 0 && std::abs(Dot(level, side)) < room;
        if (isAhead && SqrLength(level) < (room + MARGIN) * (room + MARGIN)) return true;
    }
    return false;
}

float NavAgent::SidestepFrom(Vec3 offset, float radius, Vec3 velocity, float sight) const {
    if (SqrLength(offset) > SIGHT * SIGHT) return 0;
    const Vec3 heading = _path->Heading();
    const float ahead = Dot(offset, heading);
    const float room = _setup.radius + radius;
    // One who walks on ahead at the same pace is only followed.
    const bool isLeading = ahead > room && Dot(velocity, heading) > _setup.speed * 0.9F;
    // Skips those already passed by half the room, those beyond sight and those being followed.
    if (ahead < -room / 2 || ahead > sight || isLeading) return 0;

    const float aside = Dot(offset, Cross(UP, heading));
    // Full up to 0.75 of the room to either side, fading to none at 1.25: for a room of 0.6, from
    // 0.45 to 0.75.
    const float overlap = Clamp01(2.5F - 2 * std::abs(aside) / room);
    // Full within half of SIGHT and fading to none at its end: someone 1.5 ahead counts half.
    const float urgency = overlap * Clamp01(2 * (1 - ahead / SIGHT));
    // Negative veers left, away from one on the right. Anyone nearly dead ahead gives a positive
    // value, so two who meet both go right.
    return aside > KEEP_RIGHT_BIAS ? -urgency : urgency;
}

void NavAgent::Show(float delta) {
    Object& object = GetObject();
    if (_updatesPosition) object.SetPosition(_position);
    // A zero velocity gives no direction to look in, so the object keeps its rotation.
    if (!_updatesRotation || _desiredVelocity == Vec3(0)) return;
    object.SetRotation(RotateTowards(object.Rotation(), LookRotation(_desiredVelocity), _setup.angularSpeed * delta));
}

}
