/*
 * Casts rays through Bullet's world and runs the fixed physics step. A cast limits the ray's
 * length, lets HitCollector filter and gather every hit, then sorts them; Raycast takes the front
 * of that list. Pending collider changes are applied as the world is fetched, before the ray is
 * tested.
 */
#include "platform/physics/Physics.h"

#include <algorithm>
#include <tuple>

#include "platform/core/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/TriggerWatch.h"
#include "platform/scene/Object.h"

namespace Platform::Physics {
namespace {

class HitCollector final : public btCollisionWorld::RayResultCallback {
public:
    HitCollector(const Ray& ray, float length, LayerMask layers) : _ray(ray), _length(length), _layers(layers) {}

    bool needsCollision(btBroadphaseProxy* entry) const override {
        // Has to come before ColliderOf: a RigidBody's own btRigidBody is in the BODY group and
        // carries no Collider pointer.
        if ((entry->m_collisionFilterGroup & (PhysicsWorld::SOLID | PhysicsWorld::LOOSE)) == 0) return false;
        return _layers.Has(ColliderOf(*static_cast<btCollisionObject*>(entry->m_clientObject)).GetObject().Layer());
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool /*normalInWorldSpace*/) override {
        Collider& collider = ColliderOf(*result.m_collisionObject);
        const float distance = result.m_hitFraction * _length;
        if (!collider.Placed().Contains(_ray.origin)) {
            hits.push_back({collider, _ray.At(distance), FromBullet(result.m_hitNormalLocal), distance});
        }
        // Left unchanged, this keeps the ray at full length; the hit's own fraction would cut off
        // whatever lies farther.
        return m_closestHitFraction;
    }

    std::vector<RaycastHit> hits;

private:
    static Collider& ColliderOf(const btCollisionObject& object) {
        return *static_cast<Collider*>(object.getUserPointer());
    }

    Ray _ray;
    float _length;
    LayerMask _layers;
};

}

std::optional<RaycastHit> Raycast(const Ray& ray, float length, LayerMask layers) {
    const auto hits = RaycastAll(ray, length, layers);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float length, LayerMask layers) {
    length = std::min(length, LONGEST_RAY);
    // Negated so that a NaN is turned away too, along with a zero direction and a length of zero
    // or less.
    if (!(length * SqrLength(ray.direction) > 0)) return {};

    HitCollector collector(ray, length, layers);
    PhysicsWorld::Instance().Bullet().rayTest(ToBullet(ray.origin), ToBullet(ray.At(length)), collector);
    // Hits arrive in the order of Bullet's tree, not by distance.
    std::ranges::sort(collector.hits, {},
                      [](const RaycastHit& hit) { return std::tuple(hit.distance, hit.collider->GetObject().Id()); });
    return std::move(collector.hits);
}

void Step() {
    PhysicsWorld::Instance().StepBodies(Time::FixedDelta());
    TriggerWatch::Step();
}

}
