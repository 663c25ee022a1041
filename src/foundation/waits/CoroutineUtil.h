#pragma once

#include <functional>

#include "foundation/Namespaces.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"

/// Waits for routines to `co_await`. Each checks as it starts and then once a frame, so one that is already over
/// costs no frame. Times count from that first check.
namespace Quillfern::inline Util::CoroutineUtil {

using Predicate = std::function<bool()>;

inline constexpr EndOfFrame WaitForEndOfFrame{};
inline constexpr NextFixedStep WaitForFixedUpdate{};

Routine WaitForSeconds(double sec);
Routine WaitForSecondsUnscaled(double sec);
Routine WaitForSecondsRealtime(double sec);

/// An empty predicate ends the wait at once.
Routine WaitUntil(Predicate predicate);
Routine WaitWhile(Predicate predicate);

/// A time and a condition together. With `isOr` either ends the wait, and the predicate is asked only while time
/// remains; otherwise it is asked only once the time is up. An empty predicate leaves a plain wait for the time.
Routine WaitForSeconds_PredicateJob(double sec, Predicate predicate, bool isOr, bool isUntil);
Routine WaitForUnscaled_PredicateJob(double sec, Predicate predicate, bool isOr, bool isUntil);
Routine WaitForRealtime_PredicateJob(double sec, Predicate predicate, bool isOr, bool isUntil);

/// One of the jobs above with its two choices made; called as `WaitForSecondsOrUntil(sec, predicate)`.
struct TimedConditionWait {
    Routine (*job)(double, Predicate, bool, bool);
    bool isOr;
    bool isUntil;

    Routine operator()(double sec, Predicate predicate) const;
};

inline constexpr TimedConditionWait WaitForSecondsOrUntil{WaitForSeconds_PredicateJob, true, true};
inline constexpr TimedConditionWait WaitForSecondsAndUntil{WaitForSeconds_PredicateJob, false, true};
inline constexpr TimedConditionWait WaitForSecondsOrWhile{WaitForSeconds_PredicateJob, true, false};
inline constexpr TimedConditionWait WaitForSecondsAndWhile{WaitForSeconds_PredicateJob, false, false};

inline constexpr TimedConditionWait WaitForSecondsUnscaledOrUntil{WaitForUnscaled_PredicateJob, true, true};
inline constexpr TimedConditionWait WaitForSecondsUnscaledAndUntil{WaitForUnscaled_PredicateJob, false, true};
inline constexpr TimedConditionWait WaitForSecondsUnscaledOrWhile{WaitForUnscaled_PredicateJob, true, false};
inline constexpr TimedConditionWait WaitForSecondsUnscaledAndWhile{WaitForUnscaled_PredicateJob, false, false};

inline constexpr TimedConditionWait WaitForSecondsRealtimeOrUntil{WaitForRealtime_PredicateJob, true, true};
inline constexpr TimedConditionWait WaitForSecondsRealtimeAndUntil{WaitForRealtime_PredicateJob, false, true};
inline constexpr TimedConditionWait WaitForSecondsRealtimeOrWhile{WaitForRealtime_PredicateJob, true, false};
inline constexpr TimedConditionWait WaitForSecondsRealtimeAndWhile{WaitForRealtime_PredicateJob, false, false};

}
