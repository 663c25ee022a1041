#pragma once

#include <string>
#include <string_view>

#include "platform/audio/WaveFile.h"
#include "platform/core/Ref.h"

namespace Platform {

/// A sound among the assets. Its samples are read only when a device plays it, or is asked to get ready to.
class AudioClip : public Tracked {
public:
    /// `Load("Sounds/Door_Open")`. One path always gives the same clip; false when there is no such sound.
    static Ref<AudioClip> Load(std::string_view resourcePath);

    explicit AudioClip(WaveFile file) : _file(std::move(file)) {}

    /// In seconds, at pitch 1.
    float Length() const { return _file.Seconds(); }
    const WaveFile& File() const { return _file; }

    void LoadAudioData() const;
    /// Silences whatever is playing the clip. The next play reads the samples again.
    void UnloadAudioData() const;

private:
    WaveFile _file;
};

}
