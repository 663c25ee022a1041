/*
 * Turns a job and its timing into a step function that the update service runs. Each step maps the
 * clock to a progress, shapes it and lets the job write; it returns false once the tween is over.
 */
#include "extras/tweens/TweenJob.h"

#include <cmath>

namespace Quillfern::inline Util::TweenUtil {
namespace {

bool Step(bool isLoop, ITweenJob& job, const Params& args, double now) {
    if (job.IsInvalid()) return false;

    const bool isUnderWay = isLoop ? args.secDuration != 0 : now < args.secBegin + args.secDuration;
    if (!isUnderWay) {
        // A yoyo finishes back where it began.
        args.isYoyo && !isLoop ? job.SetStart() : job.SetEnd();
        return isLoop;
    }
    const double elapsed = now - args.secBegin;
    const float progress = isLoop ? Repeat(elapsed, args.secDuration) : static_cast<float>(elapsed / args.secDuration);
    job.Set(args.timeModular(args.isYoyo ? Yoyo(progress) : progress));
    return true;
}

}

float Linear(float t) { return t; }

// 0.25 and 0.75 both give 0.5.
float Yoyo(float t) { return 1 - std::abs(2 * t - 1); }

// For 5 in a length of 2, the remainder 1 gives 0.5.
float Repeat(double t, double length) { return static_cast<float>(std::fmod(t, length) / length); }

UpdateService::Job TweenJob(bool isLoop, JobPtr job, Params args) {
    if (!args.timeModular) args.timeModular = Linear;
    return [isLoop, job = std::move(job), args = std::move(args), isFirst = true]() mutable {
        // The first step takes the begin as its time, so it starts at progress 0.
        return Step(isLoop, *job, args, std::exchange(isFirst, false) ? args.secBegin : args.GetTimer()());
    };
}

Token Register(bool isLoop, JobPtr job, const Params& args, DoneCallback doneCallback) {
    Require(job, Except_JobNull);
    const int key = UpdateService::AddJob(TweenJob(isLoop, std::move(job), args), std::move(doneCallback));
    return {key, args.timeType, args.secBegin};
}

}
