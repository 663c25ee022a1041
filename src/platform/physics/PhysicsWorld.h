#pragma once

#include <btBulletDynamicsCommon.h>

#include <vector>

#include "platform/physics/Collider.h"

namespace Platform {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
btTransform ToBullet(Vec3 position, Quat rotation);
std::unique_ptr<btConvexShape> ToBullet(const Shape& shape);

/// A live collider as the world knows it.
struct Collider::Proxy {
    PlacedShape placed;
    std::unique_ptr<btConvexShape> shape;
    btCollisionObject object;
    /// Orders colliders the same way in every run.
    int serial = 0;
};

/// Bullet's world, kept in step with the colliders. One that stays where it is costs nothing.
class PhysicsWorld {
public:
    /// Who collides with whom. A body's own collider is `LOOSE`, so that it stops neither the body nor a character.
    enum Group { SOLID = 1, LOOSE = 2, TRIGGER = 4, BODY = 8, QUERY = 16 };

    struct Found {
        Collider* collider;
        const PlacedShape* shape;
    };

    static PhysicsWorld& Instance();

    void NoteChanged(Collider& collider);
    void Remove(Collider& collider);

    /// With every change so far applied.
    btDiscreteDynamicsWorld& Bullet();
    /// The colliders of the group whose boxes overlap `bounds`, oldest first. Good until the next call.
    const std::vector<Found>& Overlapping(const Bounds& bounds, Group group);
    /// Changes whenever a trigger appears, moves or goes.
    int TriggerVersion();

    void AddBody(btRigidBody& body);
    void RemoveBody(btRigidBody& body);
    void StepBodies(float delta);

private:
    PhysicsWorld();
    void ApplyChanges();
    /// A new one is added to `added`, for the world to take in.
    void Place(Collider& collider, std::vector<Collider*>& added);

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};

    std::vector<Ref<Collider>> _changed;
    std::vector<btRigidBody*> _bodies;
    std::vector<Found> _found;
    int _lastSerial = 0;
    int _addedSinceBalancing = 0;
    int _triggerVersion = 0;
};

}
