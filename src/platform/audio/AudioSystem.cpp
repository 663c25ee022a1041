/*
 * Holds the current back end and a list of the sources in play. `Tick` drops the stopped sources,
 * advances the others and then ticks the back end. Sources join through `Enlist`, once each, and
 * `Stop` does not take them out, so the list can be walked while they stop.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/OpenAlBackend.h"

namespace Platform {
namespace {

QuietAudioBackend quiet;
std::unique_ptr<IAudioBackend> device;
std::vector<Ref<AudioSource>> playing;

}

void AudioSystem::OpenDevice() { SetBackend(OpenAlBackend::OpenDevice()); }
void AudioSystem::CloseDevice() { SetBackend(nullptr); }

IAudioBackend& AudioSystem::Backend() { return device ? *device : quiet; }

void AudioSystem::SetBackend(std::unique_ptr<IAudioBackend> backend) {
    // Before the switch, because the sources' voice ids belong to the old back end.
    for (const Ref<AudioSource>& source : playing) {
        if (source) source->Stop();
    }
    device = std::move(backend);
}

void AudioSystem::SetPaused(bool isPaused) { Backend().SetPaused(isPaused); }

void AudioSystem::Tick() {
    std::erase_if(playing, [](const Ref<AudioSource>& source) { return !source || !source->IsPlaying(); });
    for (const Ref<AudioSource>& source : playing) source->Advance();
    Backend().Tick();
}

void AudioSystem::Enlist(const Ref<AudioSource>& source) {
    if (std::find(playing.begin(), playing.end(), source) == playing.end()) playing.push_back(source);
}

}
