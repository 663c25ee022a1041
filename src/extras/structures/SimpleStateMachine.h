/*
 * Keeps a table of states and at most one current state, and drives their life cycle. Init hands
 * each state the owner and a way back into ChangeState, ChangeState finishes the old state and
 * starts the new one, and Tick forwards to the current one. States may call back into the machine
 * while it is calling them, so the methods hold their own shared pointers while state code runs.
 * After Init there is no current state until the first successful ChangeState.
 */
#pragma once

#include <map>

#include "extras/structures/SimpleState.h"

namespace Quillfern::inline Util::inline SimpleFSM {

/// Switches between states by key. For messages, a key is named by a `ToString(key)` beside its type, if there is one.
template <class TKey>
class SimpleStateMachine : public Tracked {
public:
    using State = std::shared_ptr<SimpleState<TKey>>;
    using StateSet = std::map<TKey, State>;

    bool IsInited() const { return _isInited; }
    virtual State CurrentState() const { return _currentState; }
    // Without a current state this is `TKey()`, zero for an enumeration, which looks the same as a
    // real state with that key.
    virtual TKey CurrentStateKey() const { return _currentState ? _currentState->StateKey() : TKey(); }

    /// Enters no state. The table is shared with the caller, and `Release` empties it.
    virtual void Init(std::shared_ptr<StateSet> stateSet, Ref<Behaviour> routineOwner, const std::any& initParam = {}) {
        // Runs before the arguments are checked, so a refused Init also leaves the machine without
        // states. It empties the table held so far, so a caller who passes that same table again
        // must refill it first.
        Release();
        if (!stateSet) return Report("Init", NO_STATES);
        if (!routineOwner)
            return Report("Init", "coroutineOwner 가 없습니다. 상태 내부에서 코루틴을 사용하지 못할 수 있습니다.");
        _stateSet = stateSet;
        for (const auto& [key, state] : *stateSet) {
            // ChangeState is virtual, so a state's request reaches a subclass's override.
            if (state) state->Init(routineOwner, {this, &SimpleStateMachine::ChangeState}, initParam);
        }
        _isInited = true;
    }

    virtual void Tick() {
        // The copy keeps alive a state that releases its own machine.
        if (const State state = _currentState) state->Tick();
    }

    /// Does not finish the current state.
    virtual void Release() {
        _isInited = false;
        _currentState = nullptr;
        // The table is detached before the states are told: a HookRelease that calls Release again
        // finds none and returns, and the loop runs on undisturbed.
        const auto stateSet = std::exchange(_stateSet, nullptr);
        if (!stateSet) return;
        for (const auto& [key, state] : *stateSet) {
            if (state) state->Release();
        }
        stateSet->clear();
    }

    // A refused change logs an error and leaves the current state running. The key of the current
    // state is accepted, and finishes and restarts that state.
    virtual void ChangeState(TKey key, const std::any& param = {}) {
        if (!_stateSet) return Report("ChangeState", NO_STATES);
        if (!_stateSet->contains(key))
            return Report("ChangeState", "변경할 상태를 찾을 수 없습니다. 변경할 상태: " + NameOf(key));
        const State next = _stateSet->at(key);
        if (!next) return Report("ChangeState", "변경할 상태가 정상이 아닙니다. 변경할 상태: " + NameOf(key));

        // During HookFinish the current state is still the old one, and during HookStart it is
        // already the new one, so a state can change state again from its HookStart. The first
        // state ever started receives `TKey()` as the previous key.
        const State previous = _currentState;
        if (previous) previous->Finish(next->StateKey());
        _currentState = next;
        next->Start(previous ? previous->StateKey() : TKey(), param);
    }

private:
    static constexpr std::string_view NO_STATES = "사용할 상태가 하나도 없습니다.";

    static void Report(std::string_view operation, std::string_view fault) {
        Log::Error(Format("[SimpleFSM.SimpleStateMachine.{0}] {1}", operation, fault));
    }

    static std::string NameOf(const TKey& key) {
        if constexpr (requires { ToString(key); }) {
            return std::string(ToString(key));
        } else if constexpr (std::is_enum_v<TKey>) {
            return ToText(static_cast<std::int64_t>(key));
        } else {
            return ToText(key);
        }
    }

    bool _isInited = false;
    std::shared_ptr<StateSet> _stateSet;
    State _currentState;
};

}
