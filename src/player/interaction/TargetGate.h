#pragma once

#include <functional>

#include "foundation/Namespaces.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Behaviour.h"

namespace Orvanstead {

/// Switches a tap target on only while the player's eye is where it may be meant, since from elsewhere it could stand
/// between the finger and what the player aims at. It starts off.
class TargetGate final : public Behaviour {
public:
    struct Setup {
        Ref<Collider> target;
        /// Asked once a frame with the main camera's position.
        std::function<bool(Vec3 eye)> isOpen;
    };

    explicit TargetGate(Setup setup);

private:
    void LateUpdate() override;

    Setup _setup;
};

}
