#pragma once

#include <vector>

#include "foundation/behaviours/BehaviourBase.h"

namespace Orvanstead {

/// One party's place in the queue at the front desk.
class GuestCounterQueueLine : public BehaviourBase {
public:
    /// Guests face the way the points do.
    struct Setup {
        Ref<Object> centerPos;
        /// Two, for the companions.
        std::vector<Ref<Object>> sidePoses;
    };

    explicit GuestCounterQueueLine(Setup setup)
        : CenterPos(std::move(setup.centerPos)), SidePoses(std::move(setup.sidePoses)) {}

    Ref<Object> CenterPos;
    std::vector<Ref<Object>> SidePoses;
};

}
