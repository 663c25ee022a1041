#pragma once

#include <vector>

#include "platform/core/RoutineHandle.h"

namespace Platform {

/// The routines of one host. They end when the set does.
class RoutineSet {
public:
    RoutineSet();
    RoutineSet(const RoutineSet&) = delete;
    RoutineSet& operator=(const RoutineSet&) = delete;
    ~RoutineSet();

    /// Runs the routine's first step before it returns.
    RoutineHandle Start(Routine routine);
    void StopAll();

private:
    std::vector<RoutineHandle> _running;
};

}
