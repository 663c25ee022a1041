/*
 * Simulates an object as a Bullet body and shows the result on the object. Refresh builds or drops
 * the Motion when the conditions for falling may have changed. FixedUpdate notes the body's place
 * before the world steps it, and Update blends the old and new places onto the object. A position
 * other than the one last shown means that something else moved the object, so the body restarts
 * there.
 */
#include "platform/physics/RigidBody.h"

#include "platform/core/Time.h"
#include "platform/physics/PhysicsWorld.h"

namespace Platform {
namespace {

constexpr float FRICTION = 0.8F;
constexpr float LINEAR_DAMPING = 0.05F;
/// Enough that a round thing stops rolling.
constexpr float ANGULAR_DAMPING = 0.7F;
// Bullet lets a body sleep once it has stayed below both limits for a while; Update then leaves
// the object alone.
constexpr float REST_SPEED = 0.15F;
constexpr float REST_SPIN = 0.5F;

btRigidBody::btRigidBodyConstructionInfo Describe(btConvexShape& shape, float mass, const btTransform& start) {
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape);
    shape.calculateLocalInertia(mass, info.m_localInertia);
    info.m_startWorldTransform = start;
    info.m_friction = FRICTION;
    info.m_linearDamping = LINEAR_DAMPING;
    info.m_angularDamping = ANGULAR_DAMPING;
    info.m_linearSleepingThreshold = REST_SPEED;
    info.m_angularSleepingThreshold = REST_SPIN;
    return info;
}

}

/// Exists only while the body is free to fall.
struct RigidBody::Motion {
    // Declared before the body, which keeps a plain pointer to it: members are destroyed in
    // reverse order.
    std::unique_ptr<btConvexShape> shape;
    btTransform previous;
    btRigidBody body;
    /// From the centre of mass to the object's origin, in the body's space.
    Vec3 toOrigin;
    Vec3 shownPosition;

    Motion(const PlacedShape& placed, float mass, Vec3 origin)
        : shape(ToBullet(placed)),
          previous(ToBullet(placed.center, placed.rotation)),
          body(Describe(*shape, mass, previous)),
          toOrigin(Inverse(placed.rotation) * (origin - placed.center)),
          shownPosition(origin) {
        // Swept whenever a step is longer than the body is thick, so that it passes through no wall.
        const float thickness = ToBullet(placed.halfExtents)[ToBullet(placed.halfExtents).minAxis()] + placed.radius;
        // A box with half extents 0.5, 0.1 and 0.5 gives 0.1, and a swept sphere of radius 0.05.
        body.setCcdMotionThreshold(thickness);
        body.setCcdSweptSphereRadius(thickness / 2);
        PhysicsWorld::Instance().AddBody(body);
    }

    ~Motion() { PhysicsWorld::Instance().RemoveBody(body); }
};

RigidBody::RigidBody(Setup setup) : _setup(setup) {}
RigidBody::~RigidBody() = default;

void RigidBody::SetKinematic(bool isKinematic) {
    if (std::exchange(_setup.isKinematic, isKinematic) != isKinematic) Refresh();
}

Vec3 RigidBody::Velocity() const { return _motion ? FromBullet(_motion->body.getLinearVelocity()) : Vec3(0); }

void RigidBody::AddVelocity(Vec3 change) {
    if (!_motion) return;
    _motion->body.setLinearVelocity(ToBullet(Velocity() + change));
    // Setting a velocity does not wake a sleeping body.
    _motion->body.activate();
}

bool RigidBody::IsAtRest() const { return !_motion || !_motion->body.isActive(); }

void RigidBody::OnEnable() { Refresh(); }
void RigidBody::OnDisable() { Refresh(); }

void RigidBody::Refresh() {
    // The old body has to leave the world before its successor enters; its velocity goes with it.
    _motion.reset();
    const Ref<Collider> collider = GetObject().Get<Collider>();
    if (!IsLive() || _setup.isKinematic || !collider) return;
    _motion = std::make_unique<Motion>(collider->Placed(), _setup.mass, GetObject().Position());
}

void RigidBody::FixedUpdate() {
    FollowIfMoved();
    if (_motion) _motion->previous = _motion->body.getWorldTransform();
}

// Steps and frames do not keep the same beat, so the object is shown between its last two places.
void RigidBody::Update() {
    FollowIfMoved();
    if (IsAtRest()) return;
    const btTransform& from = _motion->previous;
    const btTransform& to = _motion->body.getWorldTransform();
    // A quarter of a step after the last fixed one gives 0.25, still close to the previous place.
    const auto share = static_cast<float>((Time::Now() - Time::Fixed()) / Time::FIXED_STEP);
    const Quat rotation = Slerp(FromBullet(from.getRotation()), FromBullet(to.getRotation()), share);
    const Vec3 center = Lerp(FromBullet(from.getOrigin()), FromBullet(to.getOrigin()), share);

    GetObject().SetRotation(rotation);
    GetObject().SetPosition(center + rotation * _motion->toOrigin);
    // Read back because FollowIfMoved compares exactly: any rounding inside the object would
    // otherwise pass for someone else's move.
    _motion->shownPosition = GetObject().Position();
}

void RigidBody::FollowIfMoved() {
    if (_motion && GetObject().Position() != _motion->shownPosition) Refresh();
}

}
