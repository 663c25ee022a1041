/*
 * Draws a person by laying the walk, breath, blink and gaze over the gesture from the animator's
 * clips. Submit first drops whoever is too near, too far, behind walls or out of view, then has
 * Refresh work out the joints and queues one of three shared meshes. Held things call Refresh as
 * well, so whichever is drawn first poses the figure for that moment.
 */
#include "content/people/Figure.h"

#include <algorithm>
#include <cmath>

#include "content/people/Models.h"
#include "content/people/Skeleton.h"
#include "content/scenes/LobbyPlan.h"
#include "content/templates/rooms/Sightlines.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavAgent.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Object.h"

namespace Orvanstead::Content {
namespace {

/// People keep clear of the player, but may pass one who is pinned against a wall or cleaning, and a head is never seen
/// from within.
constexpr float PASSING_DISTANCE = 0.45F;
constexpr float NEAR_DISTANCE = 3.3F;
constexpr float FAR_DISTANCE = 6.5F;
constexpr float ROOM_VIEW_DISTANCE = 11;
constexpr float DRAW_DISTANCE = 40;
/// Round the waist, and large enough for a leap and a trailing case.
constexpr float BOUNDING_RADIUS = 1.15F;

constexpr float NOTICE_DISTANCE = 3.2F;
constexpr float MAX_HEAD_TURN = 60;
constexpr float GAZE_RATE = 5;
constexpr float BLINK_INTERVAL = 3.7F;
constexpr float BLINK_TIME = 0.2F;

// Figures with equal keys are meant to share a mesh, so a look's name has to stand for all that is
// painted from it. Of the luggage, the key tells only whether there is some.
Mesh SharedMesh(const Look& look, Detail detail) {
    const std::string key = "People/" + std::string(look.name) + (look.luggage == Luggage::None ? "/" : "/Laden/") +
                            std::to_string(static_cast<int>(detail));
    return Mesh::Shared(key, [look, detail](MeshBuilder& b) { PaintPerson({b, look, detail}); });
}

// Submit divides the distance by the drawing scale first: 3 m at a scale of 0.5 counts as 6 and
// gives Middle, not Near.
Detail DetailAt(float distance) {
    return distance < NEAR_DISTANCE ? Detail::Near : distance < FAR_DISTANCE ? Detail::Middle : Detail::Far;
}

/// Whether the walls may leave a view of that place.
bool IsInSight(Vec3 place, Vec3 eye) {
    using namespace LobbyPlan;
    // The order matters: outdoors, then the lobby, then the corridor and its rooms.
    // BOUNDING_RADIUS widens the lobby and the corridor, so somebody in a doorway is judged by the
    // more open side.
    if (place.z < LOBBY_SOUTH) return SeesOutdoors(eye);
    if (place.x < LOBBY_EAST + BOUNDING_RADIUS) return eye.z < LOBBY_SOUTH || SeesLobby(eye);
    const bool isInRoom = std::abs(place.z) > CORRIDOR_HALF_WIDTH + BOUNDING_RADIUS;
    if (isInRoom && (eye.x < LOBBY_EAST || std::abs(place.x - eye.x) > ROOM_VIEW_DISTANCE)) return false;
    return SeesCorridorAt(eye, place.x);
}

}

Figure& Figure::AddTo(Object& object, const Look& look, float walkingSpeed) {
    auto& animator = object.Add<Platform::Animator>({.isDecoration = true});
    auto& figure = object.Add<Figure>(look, animator, object.Add<NavAgent>({.speed = walkingSpeed}));
    animator.AddState(IDLE, {.pose = [self = Ref(&figure)](const Playhead& at) { self->BlendToward({}, at.weight); }});
    return figure;
}

Figure::Figure(const Look& look, Platform::Animator& animator, NavAgent& agent)
    : _look(look),
      _animator(animator),
      _agent(agent),
      _meshes{SharedMesh(look, Detail::Near), SharedMesh(look, Detail::Middle), SharedMesh(look, Detail::Far)} {}

void Figure::Hold(Object& holder, Mesh mesh) {
    if (!_grip) _grip = GetObject().AddChild("Grip");
    // The grip moves only in Refresh, so the held mesh asks for it in case it is drawn before the
    // body. The callback keeps `this`, so the figure must outlive its use.
    holder.Add<MeshRenderer>({.mesh = std::move(mesh), .joints = {_grip}, .beforeDraw = [this] { Refresh(); }});
}

void Figure::Submit(DrawQueue& queue) {
    const Vec3 waist = GetObject().Position() + UP * (0.9F * _look.size);
    const Vec3 eye = queue.View().eye;
    const float distance = Distance(waist, eye);
    if (Length(Flattened(waist - eye)) < PASSING_DISTANCE) return;
    if (distance > DRAW_DISTANCE || !IsInSight(waist, eye) || !queue.Sees(GetObject(), waist, BOUNDING_RADIUS)) return;

    Refresh();
    // A world drawn smaller shows as much detail from nearer.
    queue.AddMesh(_meshes[static_cast<std::size_t>(DetailAt(distance / queue.Quality().scale))].Data(), _joints);
}

void Figure::Refresh() {
    const double now = Time::Now();
    // A second call at the same time must not advance the gait again. `seconds` therefore counts
    // from the last time the figure was drawn, not from the last frame.
    if (now == _posedAt) return;
    const auto seconds = static_cast<float>(now - std::exchange(_posedAt, now));
    const Object& object = GetObject();
    // Everybody keeps a time of their own, or a queue would breathe and blink as one.
    const auto time = static_cast<float>(std::fmod(now + 1.618 * object.Id(), 3600));

    _animator->ApplyPose();
    // A copy, because _gesture carries over to the next blend, and the additions below would pile
    // up in it.
    Pose pose = _gesture;
    // The gait works in the figure's own frame at a size of 1: a person of size 0.8 walking at 1.2
    // m/s strides as if at 1.5.
    _gait.Advance(Inverse(object.Rotation()) * Flattened(_agent->Velocity()) / _look.size, seconds);
    _gait.Apply(pose);
    const Vec2 interest = Interest(time) * (1 - pose.absorbed);
    _gaze = Lerp(_gaze, interest, GAZE_RATE * seconds);
    Enliven(pose, time);

    // The eyes get there ahead of the head.
    const Vec2 glance = glm::clamp(0.1F * (interest - 0.7F * _gaze), {-1, -2}, {1, 2});
    // For something 30 degrees aside the glance starts at its limit of 2, then eases to 0.9 as the
    // head catches up.
    const Skeleton skeleton(_look, pose, _gait, glance);
    const Mat4 stance = Compose(Vec3(0), Euler(0, pose.yaw, 0), Vec3(_look.size));
    const Mat4 toWorld = object.LocalToWorld() * stance;
    std::ranges::transform(skeleton.Joints(), _joints.begin(), [&](const Mat4& joint) { return toWorld * joint; });
    if (!_grip) return;
    // The grip is a child of the object, so it gets the stance but not the object's own transform.
    // Its scale is left alone.
    _grip->SetLocalPosition(TransformPoint(stance, skeleton.RightHand()));
    _grip->SetLocalEulerAngles(pose.grip + UP * pose.yaw);
}

void Figure::Enliven(Pose& pose, float time) const {
    const float rest = 1 - _gait.Effort();
    const float breath = std::sin(2.1F * time), sway = rest * std::sin(0.7F * time);
    // The height varies from -0.008 to 0, so breathing never lifts the body above its pose.
    pose.shift += Vec3(0.012F * sway, 0.004F * (breath - 1), 0);
    pose.trunk += Vec3(-0.8F * breath, 0.15F * _gaze.y, 1.5F * sway);
    pose.head += Vec3(0.7F * _gaze.x, 0.65F * _gaze.y, -3.5F * sway);

    // The eyes are fully shut 0.1 s into each interval and open again from 0.2 s on, where the
    // clamp holds the sine at its end. Taking the larger value lets a gesture keep them shut.
    const float blink = std::sin(PI * Clamp01(std::fmod(time, BLINK_INTERVAL) / BLINK_TIME));
    pose.eyesShut = std::max(pose.eyesShut, blink);
}

Vec2 Figure::Interest(float time) const {
    if (const auto camera = Camera::Main()) {
        const Vec3 face = UP * (Anatomy::HIPS + Anatomy::NECK + Anatomy::SKULL_ABOVE_NECK).y * _look.size;
        const Vec3 toPlayer = GetObject().InverseTransformPoint(camera->GetObject().Position()) - face;
        const float yaw = Degrees(std::atan2(toPlayer.x, toPlayer.z));
        if (Length(toPlayer) < NOTICE_DISTANCE && std::abs(yaw) < MAX_HEAD_TURN)
            return {-Degrees(std::atan2(toPlayer.y, Length(Flattened(toPlayer)))), yaw};
    }
    // Something new every few seconds, and mostly what lies ahead.
    const float whim = std::floor(time / 2.3F);
    // `whim` holds for 2.3 s, so the gaze rests between jumps. The cube favours small turns, as a
    // sine of 0.5 gives only 6.25 degrees, and being odd it keeps the sign, so both sides occur.
    return Vec2(8 * std::sin(5.3F * whim), 50 * std::pow(std::sin(12.9F * whim), 3.0F)) * (1 - 0.6F * _gait.Effort());
}

}
