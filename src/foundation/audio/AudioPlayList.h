#pragma once

#include <map>
#include <vector>

#include "foundation/audio/AudioPlayInfo.h"

namespace Quillfern::inline Core::inline Audio {

/// Whose play it is. Only compared, never followed, so the owner may be gone.
using AudioKey = const Tracked*;

/// The plays that were started, by owner, so that each can stop its own.
class AudioPlayList {
public:
    void AddPlayDict(AudioKey key, const AudioPlayInfo& playInfo);
    /// Forgets the plays that have ended.
    void UpdatePlayDict();
    void StopAudio_All();
    void StopAudio_TargetKey(AudioKey key);

private:
    std::map<AudioKey, std::vector<AudioPlayInfo>> _dict;
};

}
