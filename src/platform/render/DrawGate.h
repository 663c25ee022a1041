#pragma once

#include <functional>
#include <span>

#include "platform/core/Geometry.h"
#include "platform/scene/Component.h"

namespace Platform {

/// Spares the renderer all that is on or under its object while none of it can be seen, such as a room behind a
/// shut door, and where it can be seen only through windows, all that lies outside them on the screen. The objects
/// stay active, and the game never notices.
class DrawGate : public Component {
public:
    struct Setup {
        /// Asked once for each picture that is drawn, with the camera's position.
        std::function<bool(Vec3 eye)> isOpen;
        /// Where a wall stands between the eye and the objects, its openings, as boxes that hold them; none where
        /// nothing stands between. Asked along with `isOpen`, when that gives true.
        std::function<std::span<const Bounds>(Vec3 eye)> openings;
        /// Whether the sky is among what it holds, like the street: drawn only while the gate is open, and within its
        /// openings.
        bool holdsSky = false;
    };

    explicit DrawGate(Setup setup) : _setup(std::move(setup)) {}

    bool IsOpen(Vec3 eye) const { return _setup.isOpen(eye); }
    bool HoldsSky() const { return _setup.holdsSky; }
    std::span<const Bounds> Openings(Vec3 eye) const {
        return _setup.openings ? _setup.openings(eye) : std::span<const Bounds>();
    }

private:
    void OnEnable() override;
    void OnDisable() override;

    Setup _setup;
};

}
