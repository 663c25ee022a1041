/*
 * Builds the public waits from three private routines that test once a frame. The public functions
 * only choose the clock and the answer that ends the wait: true for "until", false for "while".
 */
#include "foundation/waits/CoroutineUtil.h"

namespace Quillfern::inline Util::CoroutineUtil {
namespace {

using TimeSource = double (*)();

Routine WaitForTime(TimeSource now, double sec) {
    // Fixed once, so later frames compare with the same end.
    const double end = now() + sec;
    while (now() < end) co_await NextFrame{};
}

Routine WaitForAnswer(Predicate predicate, bool wanted) {
    while (predicate && predicate() != wanted) co_await NextFrame{};
}

Routine WaitForTimeAndAnswer(TimeSource now, double sec, Predicate predicate, bool isOr, bool wanted) {
    const double end = now() + sec;
    while (now() < end) {
        // Time is tested first, so with `sec` at 0 the predicate is never asked here.
        if (isOr && predicate && predicate() == wanted) co_return;
        co_await NextFrame{};
    }
    // The time is up by now; an answer that already fits ends the wait without another frame.
    if (!isOr) co_await WaitForAnswer(std::move(predicate), wanted);
}

}

Routine WaitForSeconds(double sec) { return WaitForTime(Time::Now, sec); }
Routine WaitForSecondsUnscaled(double sec) { return WaitForTime(Time::Unscaled, sec); }
Routine WaitForSecondsRealtime(double sec) { return WaitForTime(Time::Realtime, sec); }

Routine WaitUntil(Predicate predicate) { return WaitForAnswer(std::move(predicate), true); }
Routine WaitWhile(Predicate predicate) { return WaitForAnswer(std::move(predicate), false); }

Routine WaitForSeconds_PredicateJob(double sec, Predicate predicate, bool isOr, bool isUntil) {
    return WaitForTimeAndAnswer(Time::Now, sec, std::move(predicate), isOr, isUntil);
}

Routine WaitForUnscaled_PredicateJob(double sec, Predicate predicate, bool isOr, bool isUntil) {
    return WaitForTimeAndAnswer(Time::Unscaled, sec, std::move(predicate), isOr, isUntil);
}

Routine WaitForRealtime_PredicateJob(double sec, Predicate predicate, bool isOr, bool isUntil) {
    return WaitForTimeAndAnswer(Time::Realtime, sec, std::move(predicate), isOr, isUntil);
}

// `WaitForSecondsOrWhile(17, p)` thus becomes `WaitForSeconds_PredicateJob(17, p, true, false)`.
Routine TimedConditionWait::operator()(double sec, Predicate predicate) const {
    return job(sec, std::move(predicate), isOr, isUntil);
}

}
