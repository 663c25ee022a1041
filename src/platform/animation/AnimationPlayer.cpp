/*
 * Advances one clip each frame while playing, writes its pose and raises the events passed since
 * the last step.
 */
#include "platform/animation/AnimationPlayer.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace Platform {

void AnimationPlayer::Play() {
    if (!IsLive() || std::exchange(_isPlaying, true)) return;
    _elapsed = Clip::NOT_STARTED;
    Wake();
}

void AnimationPlayer::OnEnable() {
    if (_setup.playsAutomatically) Play();
}

bool AnimationPlayer::Step() {
    if (!_isPlaying) return false;
    // The first step passes NOT_STARTED on as the start of the event range, while the time itself
    // counts up from 0.
    const double before = std::exchange(_elapsed, std::max(_elapsed, 0.0) + Time::Delta());
    // Settled before the events go out, so a handler may call Play or Stop and the returned value
    // follows it.
    _isPlaying = !_setup.clip.IsOver(_elapsed);
    _setup.clip.Pose(_elapsed);
    for (const std::string& name : _setup.clip.EventsBetween(before, _elapsed)) OnEvent(name);
    return _isPlaying;
}

}
