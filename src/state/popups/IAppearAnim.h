#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Routine.h"

namespace Orvanstead {

/// How a view comes and goes.
class IAppearAnim {
public:
    virtual ~IAppearAnim() = default;

    virtual Routine Co_Appear() = 0;
    virtual Routine Co_Disappear() = 0;
};

}
