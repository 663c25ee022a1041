#pragma once

#include "foundation/behaviours/BehaviourBase.h"

namespace Orvanstead {

/// One visible unit of a stack.
class PickupUnit : public BehaviourBase {
public:
    void Init() { Activate(true); }
    void Release() { Activate(false); }
    void Activate(bool active) { GetObject().SetActive(active); }
};

}
