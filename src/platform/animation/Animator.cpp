/*
 * Drives switches and a state machine from named parameters. Setting a parameter to a new value
 * wakes the animator; each Step then moves the switches, advances the current state, takes at most
 * one due transition, writes the pose and finally raises the collected events. Playing entries
 * refer to states by index, so adding states does not upset them. All state times are read from
 * Clock, which stands still while the animator is off. Once nothing is left to advance, Step
 * returns false and the animator sleeps until the next Wake.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Math.h"
#include "platform/core/Time.h"

namespace Platform {
namespace {

// An unknown name throws, so callers may use the result without checking it. The template serves
// both const and mutable lists.
template <class States>
auto Named(States& states, std::string_view name) {
    const auto found = std::find_if(states.begin(), states.end(), [&](auto& state) { return state.name == name; });
    if (found == states.end()) throw std::invalid_argument("There is no animator state " + std::string(name));
    return found;
}

bool WaitsForEnd(const Animator::Transition& transition) { return transition.atEnd || transition.when.empty(); }

}

Animator& Animator::AddState(std::string name, Clip clip) {
    _states.push_back({std::move(name), std::move(clip)});
    if (_playing.empty()) Enter(_states.front().name, 0);
    return *this;
}

Animator& Animator::AddTransition(Transition transition) {
    // A misspelt target fails here in the recipe, not on the day it is first taken.
    Named(_states, transition.to);
    auto& list = transition.from.empty() ? _fromAnyState : Named(_states, transition.from)->exits;
    list.push_back(std::move(transition));
    Wake();
    return *this;
}

Animator& Animator::AddSwitch(Switch toggle) {
    _switches.push_back({std::move(toggle)});
    Wake();
    return *this;
}

int Animator::GetInteger(std::string_view name) const {
    const auto found = _parameters.find(name);
    return found == _parameters.end() ? 0 : found->second.value;
}

void Animator::Set(std::string_view name, Parameter parameter) {
    // An unset parameter reads as 0, so setting it to 0 stores nothing. Setting a trigger that is
    // still pending changes nothing either: two calls before a step make one transition.
    if (GetInteger(name) == parameter.value) return;
    _parameters[std::string(name)] = parameter;
    Wake();
}

void Animator::Play(std::string_view state) { Enter(state, 0); }

std::string_view Animator::CurrentState() const {
    return _playing.empty() ? std::string_view() : _states[_playing.back().state].name;
}

// The oldest entry is posed at full weight and later ones are blended over it; 0.1 s into a 0.2 s
// fade, SmoothStep gets 0.5. Division by zero cannot occur, because Enter clears the list for a
// fade of 0 or less, so such an entry is at index 0.
void Animator::ApplyPose() const {
    for (std::size_t i = 0; i < _playing.size(); ++i) {
        const Playing playing = _playing[i];
        const double elapsed = Clock() - playing.start;
        _states[playing.state].clip.Pose(elapsed, i == 0 ? 1 : SmoothStep(static_cast<float>(elapsed) / playing.fade));
    }
    for (const RunningSwitch& toggle : _switches) toggle.pose(Eased(toggle.ease, toggle.amount));
}

// Live for 3 s, off for 10 s and live again for 2 s gives 5, so a clip resumes where it paused.
double Animator::Clock() const { return _clockAtSwitch + (IsLive() ? Time::Now() - _enabledAt : 0); }

void Animator::OnEnable() {
    _enabledAt = Time::Now();
    Wake();
    // The next step may come only after this frame has been drawn.
    if (!_setup.isDecoration) ApplyPose();
}

void Animator::OnDisable() {
    _clockAtSwitch += Time::Now() - _enabledAt;
    if (!_setup.rewindsWhenDisabled) return;
    _parameters.clear();
    for (RunningSwitch& toggle : _switches) toggle.amount = 0;
    if (!_states.empty()) Enter(_states.front().name, 0);
}

// The events come last, since their handlers may do anything to this animator.
bool Animator::Step() {
    std::vector<std::string> due;
    const bool areSwitchesBusy = StepSwitches(due);
    const bool areStatesBusy = !_playing.empty() && StepStates(due);
    if (!_setup.isDecoration) ApplyPose();

    for (const std::string& name : due) {
        // Names that were never requested through On are skipped. A std::map keeps its entries in
        // place, so a handler may call On with a new name while its own event runs.
        if (const auto event = _events.find(name); event != _events.end()) event->second();
    }
    // Worked out before the handlers ran, yet nothing they change is lost, because Set and Enter
    // call Wake themselves.
    return areSwitchesBusy || areStatesBusy;
}

bool Animator::StepSwitches(std::vector<std::string>& due) {
    bool isBusy = false;
    for (RunningSwitch& toggle : _switches) {
        const bool isOn = GetBool(toggle.parameter);
        const float goal = isOn ? 1 : 0;
        // A switch at rest is passed over, so its event is raised once on arrival and not on every
        // step.
        if (toggle.amount == goal) continue;

        // The duration is for the full way: with 0.4 s, a frame of 0.02 s moves the amount by
        // 0.05, and turning round at 0.5 takes 0.2 s to get back. A duration of 0 or less jumps to
        // the goal.
        toggle.amount = toggle.duration > 0 ? MoveTowards(toggle.amount, goal, Time::Delta() / toggle.duration) : goal;
        if (toggle.amount == goal) due.push_back(isOn ? toggle.onEvent : toggle.offEvent);
        isBusy = isBusy || toggle.amount != goal;
    }
    return isBusy;
}

bool Animator::StepStates(std::vector<std::string>& due) {
    const State& state = _states[_playing.back().state];
    const double elapsed = Clock() - _playing.back().start;
    // This also brings _raisedUpTo up to date, which Holds reads to tell whether the clip has
    // ended, so it must come before DueTransition.
    for (std::string& name : state.clip.EventsBetween(std::exchange(_raisedUpTo, elapsed), elapsed)) {
        due.push_back(std::move(name));
    }
    // Once the current state has fully faded in, the states beneath it no longer show and are
    // dropped.
    if (elapsed >= _playing.back().fade) _playing.erase(_playing.begin(), _playing.end() - 1);

    if (const Transition* const transition = DueTransition()) {
        Take(*transition);
        return true;
    }

    // Stay awake while states blend, while the clip has events or a pose to deliver, or while a
    // transition waits for its end. A decoration's pose does not count, since Step never writes
    // it.
    const bool hasClipWork = !state.clip.events.empty() || (state.clip.pose && !_setup.isDecoration);
    const bool isEndAwaited = std::ranges::any_of(state.exits, WaitsForEnd) || //
                              std::ranges::any_of(_fromAnyState, WaitsForEnd);
    return _playing.size() > 1 || (hasClipWork && !state.clip.IsOver(elapsed)) ||
           (isEndAwaited && elapsed < state.clip.length);
}

const Animator::Transition* Animator::DueTransition() const {
    const State& state = _states[_playing.back().state];
    for (const Transition& transition : _fromAnyState) {
        // Without the name check, a condition that goes on holding would restart the state on
        // every step.
        if (transition.to != state.name && Holds(transition)) return &transition;
    }
    for (const Transition& transition : state.exits) {
        if (Holds(transition)) return &transition;
    }
    return nullptr;
}

bool Animator::Holds(const Transition& transition) const {
    if (WaitsForEnd(transition) && _raisedUpTo < _states[_playing.back().state].clip.length) return false;
    return std::ranges::all_of(transition.when,
                               [this](const Condition& each) { return GetInteger(each.parameter) == each.value; });
}

// Uses up only the triggers this transition asked for; bools, integers and other triggers keep
// their values.
void Animator::Take(const Transition& transition) {
    for (const Condition& condition : transition.when) {
        const auto found = _parameters.find(condition.parameter);
        if (found != _parameters.end() && found->second.isTrigger) found->second.value = 0;
    }
    Enter(transition.to, transition.fade);
}

void Animator::Enter(std::string_view name, float fade) {
    constexpr std::size_t MAX_BLENDED = 4;
    const auto state = static_cast<std::size_t>(Named(_states, name) - _states.begin());
    if (fade <= 0) _playing.clear();
    // A fifth state pushes out the oldest, and the next oldest becomes the base at full weight.
    if (_playing.size() == MAX_BLENDED) _playing.erase(_playing.begin());
    _playing.push_back({state, Clock(), fade});
    _raisedUpTo = Clip::NOT_STARTED;
    Wake();
}

}
