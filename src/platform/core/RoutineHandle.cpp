/*
 * Queries and stops a started routine through its shared task, and awaits it by polling once a
 * frame.
 */
#include "platform/core/RoutineHandle.h"

#include "platform/core/RoutineTask.h"

namespace Platform {
namespace {

Routine WaitWhileRunning(RoutineHandle handle) {
    while (handle) co_await NextFrame{};
}

}

RoutineHandle::operator bool() const { return _task && !_task->HasEnded(); }

void RoutineHandle::Stop() const {
    // The copy keeps the task alive while stopping destroys coroutine frames, one of which may
    // hold this handle.
    if (const auto task = _task) task->Stop();
}

Routine RoutineHandle::Finished() const { return WaitWhileRunning(*this); }

}
