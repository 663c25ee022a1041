#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/RoutineHandle.h"
#include "platform/scene/Object.h"

namespace Orvanstead {

/// A behaviour that lends its object and its routines to plain objects.
class IBehaviour {
public:
    virtual ~IBehaviour() = default;

    virtual Ref<Object> TF() = 0;
    virtual RoutineHandle StartCoroutine(Routine routine) = 0;
    virtual void StopCoroutine(RoutineHandle& handle) = 0;
    virtual void StopAllCoroutines() = 0;
};

}
