#pragma once

#include <memory>

#include "platform/core/Routine.h"

namespace Platform {

/// Names a started routine. It is true only while that is still running; dropping it does not stop the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineTask> task) : _task(std::move(task)) {}

    explicit operator bool() const;

    /// Safe at any time. A routine that is stopped in the middle of a step, by itself or by something it called,
    /// runs on to its next `co_await` and ends there.
    void Stop() const;

    /// A routine that ends when this one has.
    Routine Finished() const;

private:
    std::shared_ptr<RoutineTask> _task;
};

}
