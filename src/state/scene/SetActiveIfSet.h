#pragma once

#include "foundation/Namespaces.h"
#include "platform/scene/Object.h"

namespace Orvanstead {

/// For the objects that a scene is free to leave out.
inline void SetActiveIfSet(const Ref<Object>& object, bool isActive) {
    if (object) object->SetActive(isActive);
}

}
