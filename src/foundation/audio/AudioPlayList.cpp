/*
 * Files plays under their owner's key and stops them by owner or all together, leaving ended plays
 * untouched.
 */
#include "foundation/audio/AudioPlayList.h"

namespace Quillfern::inline Core::inline Audio {
namespace {

void StopAll(std::vector<AudioPlayInfo>& plays) {
    for (const AudioPlayInfo& play : plays) play.Stop();
    plays.clear();
}

}

void AudioPlayList::AddPlayDict(AudioKey key, const AudioPlayInfo& playInfo) {
    const auto [entry, isNewKey] = _dict.try_emplace(key);
    entry->second.push_back(playInfo);
    // Sweeps the ended plays of all owners, but only when a known key comes back, so adding a new
    // key costs no sweep.
    if (!isNewKey) UpdatePlayDict();
}

void AudioPlayList::UpdatePlayDict() {
    for (auto& [key, plays] : _dict) std::erase_if(plays, [](const AudioPlayInfo& play) { return !play.IsPlaying(); });
}

void AudioPlayList::StopAudio_All() {
    for (auto& [key, plays] : _dict) StopAll(plays);
}

void AudioPlayList::StopAudio_TargetKey(AudioKey key) {
    const auto entry = _dict.find(key);
    if (key && entry != _dict.end()) StopAll(entry->second);
}

}
