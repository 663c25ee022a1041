#include "platform/core/RoutineSet.h"

#include "platform/core/RoutineTask.h"

namespace Platform {

RoutineSet::RoutineSet() = default;
RoutineSet::~RoutineSet() { StopAll(); }

RoutineHandle RoutineSet::Start(Routine routine) {
    if (!routine) return {};
    std::erase_if(_running, [](const RoutineHandle& handle) { return !handle; });

    // Listed before its first step, which may already stop this set or destroy it.
    const auto task = std::make_shared<RoutineTask>(std::move(routine));
    _running.emplace_back(task);
    RoutineTask::Step(task);
    return RoutineHandle(task);
}

void RoutineSet::StopAll() {
    for (const RoutineHandle& handle : std::exchange(_running, {})) handle.Stop();
}

}
