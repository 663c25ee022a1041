/*
 * Hands out one shared clip per resource path, and passes requests to load or unload its samples
 * to the current back end.
 */
#include "platform/audio/AudioClip.h"

#include <map>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSystem.h"
#include "platform/system/Assets.h"

namespace Platform {

Ref<AudioClip> AudioClip::Load(std::string_view resourcePath) {
    // Map entries keep their address as others are added, so earlier clips stay where they are. A
    // missing file is not remembered, and the next call looks for it again.
    static std::map<std::string, AudioClip, std::less<>> clips;
    if (const auto known = clips.find(resourcePath); known != clips.end()) return known->second;

    std::optional<WaveFile> file = WaveFile::Open(Assets::Path(resourcePath) + ".wav");
    if (!file) return {};
    return clips.try_emplace(std::string(resourcePath), std::move(*file)).first->second;
}

void AudioClip::LoadAudioData() const { AudioSystem::Backend().Load(_file); }
void AudioClip::UnloadAudioData() const { AudioSystem::Backend().Unload(_file); }

}
