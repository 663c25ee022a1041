#pragma once

#include <memory>

#include "platform/physics/Shape.h"
#include "platform/physics/TriggerContact.h"
#include "platform/scene/Component.h"

namespace Platform {

enum class ColliderRole {
    /// Stops characters, falling bodies and rays.
    Solid,
    /// Only rays meet it: for what is pointed at but walked through.
    Target,
    /// Tells the `ITriggerListener`s on its object who comes and goes. Rays pass through.
    Trigger,
    /// Sets triggers off, and stops nothing.
    Visitor,
};

/// A shape that follows its object's place and scale, and counts while it is live. An object may carry many.
class Collider : public Component {
public:
    struct Setup {
        Shape shape = {};
        /// In the object's own space.
        Vec3 center{0};
        ColliderRole role = ColliderRole::Solid;
    };

    explicit Collider(Setup setup);
    ~Collider() override;

    ColliderRole Role() const { return _setup.role; }
    bool IsTrigger() const { return _setup.role == ColliderRole::Trigger; }
    PlacedShape Placed() const;
    Bounds WorldBounds() const { return Placed().Extent(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

private:
    friend class PhysicsWorld;
    struct Proxy;

    Setup _setup;
    std::unique_ptr<Proxy> _proxy;
    bool _isAwaitingPlacement = false;
};

}
