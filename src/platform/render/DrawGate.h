#pragma once

#include <functional>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace Platform {

/// Spares the renderer all that is on or under its object while none of it can be seen, such as a room behind a
/// shut door. The objects stay active, and the game never notices.
class DrawGate : public Component {
public:
    struct Setup {
        /// Asked once for each picture that is drawn, with the camera's position.
        std::function<bool(Vec3 eye)> isOpen;
    };

    explicit DrawGate(Setup setup) : _setup(std::move(setup)) {}

    bool IsOpen(Vec3 eye) const { return _setup.isOpen(eye); }

private:
    void OnEnable() override;
    void OnDisable() override;

    Setup _setup;
};

}
