/*
 * Gives a state a fixed set of public calls that forward to protected hooks. Init stores the owner
 * that runs routines and a callback that asks the machine for another state, and only then calls
 * its hook. Release drops both and then calls its hook. The protected helpers draw on these two
 * fields, so a subclass can start routines only between Init and Release.
 */
#pragma once

#include <any>

#include "foundation/Namespaces.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Routine.h"
#include "platform/scene/Behaviour.h"

namespace Quillfern::inline Util::inline SimpleFSM {

/// A state of a `SimpleStateMachine`, which calls the public operations. A subclass fills in the hooks.
template <class TKey>
class SimpleState {
public:
    using ChangeRequest = Action<TKey, const std::any&>;

    virtual ~SimpleState() = default;

    virtual TKey StateKey() const = 0;

    void Init(Ref<Behaviour> routineOwner, ChangeRequest onChangeState, const std::any& initParam = {}) {
        _routineOwner = std::move(routineOwner);
        _onChangeState = std::move(onChangeState);
        HookInit(initParam);
    }

    // HookRelease already runs without an owner: StartRoutine there logs an error, and StopRoutine
    // does nothing.
    void Release() {
        _routineOwner = {};
        _onChangeState = {};
        HookRelease();
    }

    void Start(TKey preStateKey, const std::any& startParam = {}) { HookStart(preStateKey, startParam); }
    void Finish(TKey nextStateKey) { HookFinish(nextStateKey); }
    void Tick() { HookTick(); }

protected:
    virtual void HookInit(const std::any& /*initParam*/) {}
    virtual void HookRelease() {}
    virtual void HookStart(TKey /*preStateKey*/, const std::any& /*startParam*/) {}
    virtual void HookFinish(TKey /*nextStateKey*/) {}
    virtual void HookTick() {}

    void ChangeState(TKey key, const std::any& param = {}) { _onChangeState(key, param); }

    RoutineHandle StartRoutine(Routine routine) {
        return HasOwner("StartCoroutine") ? _routineOwner->StartCoroutine(std::move(routine)) : RoutineHandle();
    }

    // Stops the old routine before the new one starts. An empty `routine` just stops the old one
    // and leaves `handle` empty. Without an owner, `handle` stays as it was.
    void SwapRoutine(RoutineHandle& handle, Routine routine) {
        if (!HasOwner("SwapCoroutine")) return;
        ReleaseRoutine(handle);
        if (routine) handle = StartRoutine(std::move(routine));
    }

    void StopRoutine(const RoutineHandle& handle) {
        if (_routineOwner) handle.Stop();
    }

    // Empties the caller's handle before stopping what it held, so releasing it again finds an
    // empty handle.
    void ReleaseRoutine(RoutineHandle& handle) { StopRoutine(std::exchange(handle, {})); }

private:
    bool HasOwner(std::string_view operation) const {
        if (_routineOwner) return true;
        Log::Error(Format("[SimpleFSM.SimpleState.{0}] 코루틴을 사용할 수 있는 상태가 아닙니다.", operation));
        return false;
    }

    Ref<Behaviour> _routineOwner;
    ChangeRequest _onChangeState;
};

}
