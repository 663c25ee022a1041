/*
 * Drives started routines: each task steps its chain of awaited routines until the innermost one
 * waits for a phase, then sits in that phase's queue until `Resume` steps it again. Awaiting only
 * records the callee or the phase in the task, and the loop in `RunChain` acts on that once the
 * coroutine has suspended. The queues share ownership, so a waiting task lives on without a
 * handle.
 */
#include "platform/core/RoutineTask.h"

#include <array>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace Platform {
namespace {

using Queue = std::vector<std::shared_ptr<RoutineTask>>;

int runningCount = 0;

Queue& Waiting(RoutinePhase phase) {
    static std::array<Queue, 3> queues;
    return queues[static_cast<std::size_t>(phase)];
}

}

void Routine::await_suspend(Frame caller) const {
    if (_frame) {
        caller.promise().task->Call(_frame);
    } else {
        SuspendUntil(caller, RoutinePhase::Update);
    }
}

void Routine::await_resume() const {
    if (_frame && _frame.promise().failure) std::rethrow_exception(_frame.promise().failure);
}

void SuspendUntil(Routine::Frame frame, RoutinePhase phase) { frame.promise().task->WaitFor(phase); }

RoutineTask::RoutineTask(Routine root) : _root(std::move(root)) {
    ++runningCount;
    Call(_root._frame);
}

RoutineTask::~RoutineTask() { Stop(); }

int RoutineTask::Count() { return runningCount; }

void RoutineTask::Call(Routine::Frame callee) {
    callee.promise().task = this;
    // The previous innermost routine becomes the caller to return to; for the root it is null.
    callee.promise().caller = std::exchange(_innermost, callee);
}

void RoutineTask::Stop() {
    if (!std::exchange(_hasEnded, true)) --runningCount;
    // Destroying the root frame destroys the `Routine` objects it holds, and so the whole chain.
    // During a step those frames are still in use, so `Step` calls this again afterwards.
    if (!_isStepping) _root = {};
}

// Calls and returns bounce through this loop, so that a stop takes hold at each of them and the stack stays flat.
void RoutineTask::RunChain() {
    while (!_hasEnded) {
        const Routine::Frame current = _innermost;
        current.resume();
        if (!current.done()) {
            // The same innermost routine means it waits for a phase; a different one was just
            // called and runs at once.
            if (_innermost == current) return;
            continue;
        }
        _innermost = current.promise().caller;
        if (!_innermost) Stop();
        // With a caller left, `await_resume` rethrows the failure there. Once the task has ended
        // nobody will receive it, so it is logged.
        if (_hasEnded && current.promise().failure) Log::Exception(current.promise().failure);
    }
}

void RoutineTask::Step(std::shared_ptr<RoutineTask> task) {
    task->_isStepping = true;
    task->RunChain();
    task->_isStepping = false;
    if (task->_hasEnded) return task->Stop();

    task->_lastStepFrame = Time::FrameCount();
    Queue& queue = Waiting(task->_awaitedPhase);
    queue.push_back(std::move(task));
}

void RoutineTask::Resume(RoutinePhase phase) {
    Queue due;
    // Emptied first, so that tasks queued again during this pass wait for the next one.
    due.swap(Waiting(phase));
    Waiting(phase).reserve(due.size());
    for (auto& task : due) {
        if (task->_hasEnded) continue;
        // A task that already stepped in frame 7 stays queued until frame 8, even if this pass
        // comes later in frame 7.
        if (phase == RoutinePhase::Update && task->_lastStepFrame == Time::FrameCount()) {
            Waiting(phase).push_back(std::move(task));
        } else {
            Step(std::move(task));
        }
    }
}

}
