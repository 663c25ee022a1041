/*
 * Starts, stops and restarts a behaviour's routines, which all live in its routine set. A delayed
 * call is a routine too, so it ends with the others.
 */
#include "platform/scene/Behaviour.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/BehaviourSchedule.h"

namespace Platform {
namespace {

Routine CallLater(float seconds, Action<> action) {
    const double due = Time::Now() + seconds;
    // Waits before looking at the clock, so even a delay of zero does not run `action` inside
    // `InvokeAfter`.
    do {
        co_await NextFrame{};
    } while (Time::Now() < due);
    action();
}

}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    if (_isFinished) return {};
    if (!GetObject().IsActiveInHierarchy()) {
        Log::Error("A routine cannot start on the inactive object " + GetObject().Path());
        return {};
    }
    return _routines.Start(std::move(routine));
}

// The handle is emptied first, so code that runs during the stop already finds it empty.
void Behaviour::StopCoroutine(RoutineHandle& handle) { std::exchange(handle, {}).Stop(); }

void Behaviour::RestartCoroutine(RoutineHandle& handle, Routine routine) {
    StopCoroutine(handle);
    // A first step that ended the routine may have put its successor into the handle already.
    if (RoutineHandle started = StartCoroutine(std::move(routine))) handle = std::move(started);
}

RoutineHandle Behaviour::InvokeAfter(float seconds, Action<> action) {
    return StartCoroutine(CallLater(seconds, std::move(action)));
}

void Behaviour::Schedule() { BehaviourSchedule::Enlist(*this); }

}
