#pragma once

#include <cstdint>

#include "platform/core/Action.h"
#include "platform/core/RoutineSet.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace Platform {

/// A component that takes part in the frame and hosts routines.
class Behaviour : public Component {
public:
    /// Runs the first step before it returns. The routine ends when the object is deactivated or destroyed, but not
    /// when the behaviour is only disabled. On an inactive object it is refused with an error.
    RoutineHandle StartCoroutine(Routine routine);
    /// Stops the routine, if it is running, and empties the handle.
    void StopCoroutine(RoutineHandle& handle);
    /// Stops the routine in `handle`, then starts the new one in its place.
    void RestartCoroutine(RoutineHandle& handle, Routine routine);
    void StopAllCoroutines() { _routines.StopAll(); }
    /// Calls `action` after that much game time, as a routine of this behaviour.
    RoutineHandle InvokeAfter(float seconds, Action<> action);

protected:
    /// Once, in the first frame that finds the behaviour live, ahead of its first update.
    virtual void OnStart() {}
    // Only a class that overrides one of these three costs the frame anything for it.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}

    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class BehaviourSchedule;
    friend class Object;

    enum Hook : std::uint8_t { START = 1, FIXED_UPDATE = 2, UPDATE = 4, LATE_UPDATE = 8 };

    /// `&T::Update` keeps this class's own type exactly when nothing up to `T` overrides it.
    template <class T>
    void NoteHooksOf() {
        using Inherited = void (Behaviour::*)();
        if constexpr (!requires {
                          { &T::FixedUpdate } -> std::same_as<Inherited>;
                      })
            _hooks |= FIXED_UPDATE;
        if constexpr (!requires {
                          { &T::Update } -> std::same_as<Inherited>;
                      })
            _hooks |= UPDATE;
        if constexpr (!requires {
                          { &T::LateUpdate } -> std::same_as<Inherited>;
                      })
            _hooks |= LATE_UPDATE;
    }

    void Schedule() final;
    void Halt() final { StopAllCoroutines(); }

    RoutineSet _routines;
    /// The hooks still to be called, and those for which the schedule lists this behaviour.
    std::uint8_t _hooks = START;
    std::uint8_t _listedHooks = 0;
};

}
