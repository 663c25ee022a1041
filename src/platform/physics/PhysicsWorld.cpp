#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <random>

#include "platform/physics/RigidBody.h"
#include "platform/scene/Object.h"

namespace Platform {
namespace {

constexpr float GRAVITY = 9.81F;
constexpr float GROUND_FRICTION = 0.9F;
constexpr float EDGE_ROUNDING = 0.005F;
/// Colliders arrive in rows, which grows a lopsided tree.
constexpr int ADDITIONS_PER_BALANCING = 512;
/// Branches up to this size are arranged by trying every pair, which at the stock size takes longer than a frame.
constexpr int SMALL_BRANCH = 4;

/// The stock pools hold thousands of contacts, in megabytes; a few falling things need far fewer.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 128;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 128;
    return info;
}

PhysicsWorld::Group GroupOf(const Collider& collider) {
    if (collider.IsTrigger()) return PhysicsWorld::TRIGGER;
    const bool isSolid = collider.Role() == ColliderRole::Solid && !collider.GetObject().Get<RigidBody>();
    return isSolid ? PhysicsWorld::SOLID : PhysicsWorld::LOOSE;
}

}

btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

std::unique_ptr<btConvexShape> ToBullet(const Shape& shape) {
    if (shape.radius > 0) return std::make_unique<btCapsuleShape>(shape.radius, 2 * shape.halfExtents.y);
    auto box = std::make_unique<btBoxShape>(ToBullet(glm::max(shape.halfExtents, EDGE_ROUNDING)));
    box->setMargin(EDGE_ROUNDING);
    return box;
}

PhysicsWorld& PhysicsWorld::Instance() {
    // Never freed, since colliders may outlive every static.
    static auto& instance = *new PhysicsWorld;
    return instance;
}

PhysicsWorld::PhysicsWorld() : _configuration(SmallPools()) {
    _world.setGravity({0, -GRAVITY, 0});
    _world.setForceUpdateAllAabbs(false);
}

void PhysicsWorld::NoteChanged(Collider& collider) {
    if (!std::exchange(collider._isAwaitingPlacement, true)) _changed.emplace_back(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    if (!collider._proxy) return;
    _triggerVersion += collider.IsTrigger() ? 1 : 0;
    _world.removeCollisionObject(&collider._proxy->object);
    collider._proxy.reset();
}

void PhysicsWorld::ApplyChanges() {
    std::vector<Collider*> added;
    for (const Ref<Collider>& collider : _changed) {
        if (!collider) continue;
        collider->_isAwaitingPlacement = false;
        if (collider->IsLive()) Place(*collider, added);
    }
    _changed.clear();

    // A tree grown from a row in its order is a chain, down which each addition goes further than the one before: a
    // long row of rooms would cost the square of its length. In a scrambled order it stays shallow. The order is the
    // same in every run, and the serials keep the order of creation.
    std::minstd_rand scrambler(static_cast<std::minstd_rand::result_type>(added.size()));
    for (std::size_t left = added.size(); left > 1; --left) {
        std::swap(added[left - 1], added[scrambler() % left]);
    }
    for (Collider* const collider : added) {
        _world.addCollisionObject(&collider->_proxy->object, GroupOf(*collider), BODY | QUERY);
    }
    _addedSinceBalancing += static_cast<int>(added.size());

    if (_addedSinceBalancing < ADDITIONS_PER_BALANCING) return;
    _addedSinceBalancing = 0;
    for (btDbvt& tree : _broadphase.m_sets) tree.optimizeTopDown(SMALL_BRANCH);
}

void PhysicsWorld::Place(Collider& collider, std::vector<Collider*>& added) {
    const PlacedShape placed = collider.Placed();
    if (collider._proxy && Shape(collider._proxy->placed) != Shape(placed)) Remove(collider);
    _triggerVersion += collider.IsTrigger() ? 1 : 0;

    const bool isNew = !collider._proxy;
    if (isNew) collider._proxy = std::make_unique<Collider::Proxy>();
    Collider::Proxy& proxy = *collider._proxy;
    proxy.placed = placed;
    proxy.object.setWorldTransform(ToBullet(placed.center, placed.rotation));
    if (!isNew) return _world.updateSingleAabb(&proxy.object);

    proxy.serial = ++_lastSerial;
    proxy.shape = ToBullet(placed);
    proxy.object.setCollisionShape(proxy.shape.get());
    proxy.object.setUserPointer(&collider);
    proxy.object.setFriction(GROUND_FRICTION);
    proxy.object.setActivationState(ISLAND_SLEEPING);
    added.push_back(&collider);
}

btDiscreteDynamicsWorld& PhysicsWorld::Bullet() {
    ApplyChanges();
    return _world;
}

int PhysicsWorld::TriggerVersion() {
    ApplyChanges();
    return _triggerVersion;
}

const std::vector<PhysicsWorld::Found>& PhysicsWorld::Overlapping(const Bounds& bounds, Group group) {
    struct Collector : btBroadphaseAabbCallback {
        std::vector<Found>& found;
        Group group;

        Collector(std::vector<Found>& found, Group group) : found(found), group(group) {}

        bool process(const btBroadphaseProxy* entry) override {
            if (entry->m_collisionFilterGroup != group) return true;
            const auto* const object = static_cast<btCollisionObject*>(entry->m_clientObject);
            auto* const collider = static_cast<Collider*>(object->getUserPointer());
            found.push_back({collider, &collider->_proxy->placed});
            return true;
        }
    } collector(_found, group);

    ApplyChanges();
    _found.clear();
    _broadphase.aabbTest(ToBullet(bounds.min), ToBullet(bounds.max), collector);
    std::ranges::sort(_found, {}, [](const Found& each) { return each.collider->_proxy->serial; });
    return _found;
}

void PhysicsWorld::AddBody(btRigidBody& body) {
    _world.addRigidBody(&body, BODY, SOLID | BODY);
    _bodies.push_back(&body);
}

void PhysicsWorld::RemoveBody(btRigidBody& body) {
    _world.removeRigidBody(&body);
    std::erase(_bodies, &body);
    // Whatever lay on it falls.
    for (btRigidBody* const other : _bodies) other->activate();
}

void PhysicsWorld::StepBodies(float delta) {
    constexpr int WHOLE_STEP = 0;
    if (std::ranges::any_of(_bodies, &btRigidBody::isActive)) Bullet().stepSimulation(delta, WHOLE_STEP);
}

}
