/*
 * Ties a play to both its source and its clip, because sources are reused: once the source holds
 * another clip, the record counts as ended.
 */
#include "foundation/audio/AudioPlayInfo.h"

#include <limits>

#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"

namespace Quillfern::inline Core::inline Audio {

AudioPlayInfo::AudioPlayInfo(const Ref<AudioSource>& source, float delay) : _source(source) {
    if (!source || !source->Clip()) return;
    _clip = source->Clip();
    // A 3 second clip started at 10 with a delay of 0.5 ends at 13.5.
    _finishAt = source->Loop() ? std::numeric_limits<float>::max() : Time::Now() + _clip->Length() + delay;
}

bool AudioPlayInfo::IsPlaying() const {
    return _source && _clip && _source->Clip() == _clip && _source->IsPlaying() && Time::Now() <= _finishAt;
}

void AudioPlayInfo::Stop() const {
    if (!IsPlaying()) return;
    _source->Stop();
    // With the clip gone, other records of this play also read as ended.
    _source->SetClip(nullptr);
}

}
