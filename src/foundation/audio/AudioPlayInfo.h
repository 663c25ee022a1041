#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Ref.h"

namespace Platform {
class AudioClip;
class AudioSource;
}

namespace Quillfern::inline Core::inline Audio {

/// One play of a clip on a source. The empty record stands for a play that did not start.
class AudioPlayInfo {
public:
    AudioPlayInfo() = default;
    AudioPlayInfo(const Ref<AudioSource>& source, float delay);

    const Ref<AudioSource>& Source() const { return _source; }
    bool IsPlaying() const;
    /// Leaves the source alone once it has gone on to another clip.
    void Stop() const;

private:
    Ref<AudioSource> _source;
    Ref<AudioClip> _clip;
    double _finishAt = 0;
};

}
