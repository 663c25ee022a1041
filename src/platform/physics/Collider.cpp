/*
 * Gives a shape its place in the world and reports it to the physics world when it is enabled,
 * moved or disabled, except that visitors are handed to `TriggerWatch` instead of being noted as
 * changed.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/TriggerWatch.h"
#include "platform/scene/Object.h"

namespace Platform {

Collider::Collider(Setup setup) : _setup(setup) {}
// Defined here because the header only declares `Proxy`, which must be complete to be deleted.
Collider::~Collider() = default;

PlacedShape Collider::Placed() const {
    const Object& object = GetObject();
    const Vec3 scale = glm::abs(object.WorldScale());
    const Shape scaled{_setup.shape.halfExtents * scale, _setup.shape.radius * glm::max(scale.x, scale.z)};
    return {scaled, object.TransformPoint(_setup.center), object.Rotation()};
}

void Collider::OnEnable() {
    if (_setup.role == ColliderRole::Visitor) TriggerWatch::Follow(*this);
    OnMoved();
}

void Collider::OnDisable() { PhysicsWorld::Instance().Remove(*this); }

void Collider::OnMoved() {
    if (IsLive() && _setup.role != ColliderRole::Visitor) PhysicsWorld::Instance().NoteChanged(*this);
}

}
