#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Routine.h"

namespace Platform {

/// A started routine together with the chain of routines that it is awaiting. Only the frame loop and the routine
/// classes need this.
class RoutineTask {
public:
    explicit RoutineTask(Routine root);
    RoutineTask(const RoutineTask&) = delete;
    RoutineTask& operator=(const RoutineTask&) = delete;
    ~RoutineTask();

    /// Runs the task until it waits or ends.
    static void Step(std::shared_ptr<RoutineTask> task);
    /// Steps every task that waits for this phase.
    static void Resume(RoutinePhase phase);
    /// Tasks that have not ended.
    static int Count();

    bool HasEnded() const { return _hasEnded; }
    void Stop();

    void Call(Routine::Frame callee);
    void WaitFor(RoutinePhase phase) { _awaitedPhase = phase; }

private:
    void RunChain();

    Routine _root;
    Routine::Frame _innermost;
    RoutinePhase _awaitedPhase = RoutinePhase::Update;
    std::int64_t _lastStepFrame = 0;
    bool _isStepping = false;
    bool _hasEnded = false;
};

}
