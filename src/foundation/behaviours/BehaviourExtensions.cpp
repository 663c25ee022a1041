/*
 * Joins a routine and a callback into one coroutine and starts it on the given behaviour.
 */
#include "foundation/behaviours/BehaviourExtensions.h"

namespace Quillfern::inline Util::BehaviourExtensions {
namespace {

// Both parameters are taken by value because the coroutine outlives the call to `Invoke`;
// references would dangle after the first suspension.
Routine RunThenCall(Routine routine, Action<> callback) {
    co_await routine;
    callback();
}

}

RoutineHandle Invoke(Behaviour& behaviour, Routine routine, Action<> callback) {
    return behaviour.StartCoroutine(RunThenCall(std::move(routine), std::move(callback)));
}

}
