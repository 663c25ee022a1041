#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/Animated.h"
#include "platform/animation/Clip.h"
#include "platform/animation/Ease.h"
#include "platform/core/Event.h"

namespace Platform {

/// Turns parameters into motion, on game time. It pauses while it is not live, and keeps its parameters.
///
/// What only goes to and fro is a switch; anything richer is states and transitions. One animator may have both.
///
///     door.Add<Animator>().AddSwitch({.parameter = "IsOpen", .duration = 0.4F, .pose = swing});
///     figure.Add<Animator>({.isDecoration = true})
///         .AddState("Idle", idle)
///         .AddState("Wave", wave)
///         .AddTransition({.from = "Idle", .to = "Wave", .when = {{"Hello"}}, .fade = 0.2F})
///         .AddTransition({.from = "Wave", .to = "Idle", .fade = 0.2F});
class Animator final : public Animated {
public:
    struct Setup {
        /// Its poses are written only by `ApplyPose`, so they must move nothing that the game's rules can see.
        bool isDecoration = false;
        /// Switching it off clears the parameters and takes it back to its first state.
        bool rewindsWhenDisabled = false;
    };

    /// Holds while the parameter has that value. A bool is 1 or 0, and a trigger is 1 until a transition uses it up.
    struct Condition {
        std::string parameter;
        int value = 1;
    };

    struct Transition {
        /// Empty for any state other than `to`.
        std::string from = {};
        std::string to = {};
        /// All must hold. With none, the transition waits for the end of the clip.
        std::vector<Condition> when = {};
        /// Seconds of cross-fade.
        float fade = 0;
        /// Waits for the end of the clip as well as for its conditions.
        bool atEnd = false;
    };

    /// An amount that runs to 1 while a bool is true and back to 0 while it is false, turning round at any point.
    struct Switch {
        std::string parameter;
        float duration = 0.25F;
        Ease ease = Ease::InOutSine;
        Action<float> pose = {};
        /// The events raised on reaching 1 and 0.
        std::string onEvent = {};
        std::string offEvent = {};
    };

    Animator() = default;
    explicit Animator(Setup setup) : _setup(setup) {}

    /// It starts in the first state added.
    Animator& AddState(std::string name, Clip clip = {});
    /// Between states that have been added. Those from any state are tried first, then the others, each in order.
    Animator& AddTransition(Transition transition);
    Animator& AddSwitch(Switch toggle);
    /// The event that clips and switches raise under that name.
    Event<>& On(const std::string& eventName) { return _events[eventName]; }

    bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value) { SetInteger(name, value ? 1 : 0); }
    void SetInteger(std::string_view name, int value) { Set(name, {value, false}); }
    void SetTrigger(std::string_view name) { Set(name, {1, true}); }
    void ResetTrigger(std::string_view name) { Set(name, {0, true}); }

    /// Jumps to the start of a state.
    void Play(std::string_view state);
    /// Empty when it has no states.
    std::string_view CurrentState() const;

    /// Writes the present pose. Whoever draws a decoration calls this first.
    void ApplyPose() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Parameter {
        int value = 0;
        bool isTrigger = false;
    };

    struct State {
        std::string name;
        Clip clip;
        std::vector<Transition> exits = {};
    };

    /// A state that is playing, or still fading out under later ones.
    struct Playing {
        std::size_t state = 0;
        double start = 0;
        float fade = 0;
    };

    struct RunningSwitch : Switch {
        float amount = 0;
    };

    bool Step() override;
    bool StepSwitches(std::vector<std::string>& due);
    bool StepStates(std::vector<std::string>& due);
    void Set(std::string_view name, Parameter parameter);
    const Transition* DueTransition() const;
    bool Holds(const Transition& transition) const;
    void Take(const Transition& transition);
    void Enter(std::string_view name, float fade);
    /// Game time, less the time spent switched off.
    double Clock() const;

    Setup _setup;
    std::map<std::string, Parameter, std::less<>> _parameters;
    std::map<std::string, Event<>> _events;
    std::vector<State> _states;
    std::vector<Transition> _fromAnyState;
    std::vector<RunningSwitch> _switches;
    /// The current state is the last.
    std::vector<Playing> _playing;
    /// How far into the current state its events have been raised.
    double _raisedUpTo = Clip::NOT_STARTED;
    double _clockAtSwitch = 0;
    double _enabledAt = 0;
};

}
