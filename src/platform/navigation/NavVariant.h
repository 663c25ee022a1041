#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace Platform {

/// Marks one of several furnishings that take turns in the same place. The `NavSource`s on and under its object count
/// only while that object's own switch is on, whatever its ancestors' say.
class NavVariant final : public Component {
public:
    NavVariant();

    /// The objects of the variants that have been switched since the last call.
    static std::vector<Ref<Object>> TakeSwitched();

private:
    bool _wasOn = true;
};

}
