#pragma once

#include <string>

#include "foundation/Namespaces.h"
#include "platform/scene/Behaviour.h"

namespace Quillfern::inline Util::inline SimpleTF {

/// Names the pose of its object for a `SimpleTransformer2`.
class SimpleTransformInfo : public Behaviour {
public:
    explicit SimpleTransformInfo(std::string key = {}) : Key(std::move(key)) {}

    std::string Key;
};

}
