#pragma once

#include <span>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace Platform {

/// Something that moves by itself, such as the player, in the agents' way. They veer round it as round each other,
/// wherever its object is, and never wait for it: what it still overlaps of them is its own to get out of.
class NavObstacle final : public Component {
public:
    struct Setup {
        float radius = 0.3F;
        /// Agents whose feet are further above or below pass it by.
        float height = 1.7F;
    };

    explicit NavObstacle(Setup setup) : _setup(setup) {}

    float Radius() const { return _setup.radius; }
    float Height() const { return _setup.height; }
    /// While firm it gives no way, as one who is busy on the spot: agents stop short of it rather than walk into it,
    /// and go on once it moves out of their way or is no longer firm.
    bool IsFirm() const { return _isFirm; }
    void SetFirm(bool isFirm) { _isFirm = isFirm; }
    /// The level move that takes it clear of every agent, or zero. One that it is `heading` straight into is left to
    /// the right of it, so that walking into someone slides round them rather than stopping dead.
    Vec3 WayOut(Vec3 heading = Vec3(0)) const;

    /// The live ones, oldest first.
    static std::span<NavObstacle* const> All();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Setup _setup;
    bool _isFirm = false;
};

}
