/*
 * Plays wave files through OpenAL, with a buffer per file path and a pool of sources that are used
 * again. `Start` fetches the buffer, claims a voice, clears it and sets it going under a new id;
 * later calls find the voice by that id. `Stop` only silences a voice, and `Tick` frees it once
 * the fade time is over. A voice about to be reused or to lose its buffer goes through `Cut`
 * first.
 */
#include "platform/audio/OpenAlBackend.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/WaveFile.h"
#include "platform/core/Time.h"

namespace Platform {
namespace {

constexpr std::size_t MAX_VOICES = 128;
/// Long enough for the mixer to have ramped a voice down, so that cutting it does not click.
constexpr double FADE_SECONDS = 0.1;

/// The sound drivers each complain straight to standard error when they find no hardware.
class StandardErrorMuffle {
public:
    StandardErrorMuffle() {
        const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (sink < 0) return;
        // `_saved` was filled before this body runs. Without that copy the stream could not be
        // restored, so it is then left as it is.
        if (_saved >= 0) dup2(sink, STDERR_FILENO);
        close(sink);
    }
    StandardErrorMuffle(const StandardErrorMuffle&) = delete;
    StandardErrorMuffle& operator=(const StandardErrorMuffle&) = delete;
    ~StandardErrorMuffle() {
        if (_saved < 0) return;
        dup2(_saved, STDERR_FILENO);
        close(_saved);
    }

private:
    int _saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

bool IsSounding(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

// Pan 0.6 becomes the position (0.6, 0, -0.8), at distance 1. The `max` keeps the root real should
// rounding take the pan past 1.
void Apply(ALuint source, const VoiceState& state) {
    alSourcef(source, AL_GAIN, state.gain);
    alSourcef(source, AL_PITCH, state.pitch);
    alSourcei(source, AL_LOOPING, state.loop);
    // On the half circle in front of OpenAL's listener, which never moves; the gain already holds the distance.
    alSource3f(source, AL_POSITION, state.pan, 0, -std::sqrt(std::max(1 - state.pan * state.pan, 0.0f)));
}

}

std::unique_ptr<OpenAlBackend> OpenAlBackend::OpenDevice() {
    // Covers `Open` too, which returns before this leaves scope.
    const StandardErrorMuffle muffle;
    return Open(alcOpenDevice(nullptr));
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::Open(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    ALCcontext* const context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    alDistanceModel(AL_NONE);
    return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(device, context));
}

OpenAlBackend::~OpenAlBackend() {
    // Sources go first, as OpenAL refuses to delete a buffer still attached to one. Both need the
    // context, and the device closes only after its context is gone.
    for (const Voice& voice : _voices) alDeleteSources(1, &voice.source);
    for (const auto& [path, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

ALuint OpenAlBackend::BufferOf(const WaveFile& file) {
    // A new path starts at 0, meaning not loaded. It stays 0 when no samples are read, so the next
    // call tries again.
    ALuint& buffer = _buffers[file.path];
    if (buffer != 0) return buffer;

    const std::vector<std::int16_t> samples = file.ReadSamples();
    if (samples.empty()) return 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, file.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), file.sampleRate);
    return buffer;
}

void OpenAlBackend::Unload(const WaveFile& file) {
    const auto loaded = _buffers.extract(file.path);
    if (!loaded) return;
    for (Voice& voice : _voices) {
        // Also ends voices that are fading out, since they still hold the buffer.
        if (voice.buffer == loaded.mapped()) Cut(voice);
    }
    alDeleteBuffers(1, &loaded.mapped());
}

VoiceId OpenAlBackend::Start(const WaveFile& file, const VoiceState& state, int priority) {
    const ALuint buffer = BufferOf(file);
    Voice* const voice = buffer != 0 ? Claim(priority) : nullptr;
    if (!voice) return NO_VOICE;

    // OpenAL takes a new buffer only on a source that is not playing. Clearing the voice also
    // drops an old `cutAt`, which would otherwise cut the new sound short.
    Cut(*voice);
    *voice = {.source = voice->source, .buffer = buffer, .id = ++_lastId, .priority = priority};
    alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(buffer));
    Apply(voice->source, state);
    alSourcePlay(voice->source);
    return voice->id;
}

void OpenAlBackend::Change(VoiceId id, const VoiceState& state) {
    if (const Voice* const voice = Find(id)) Apply(voice->source, state);
}

void OpenAlBackend::Stop(VoiceId id) {
    Voice* const voice = Find(id);
    if (!voice) return;
    alSourcef(voice->source, AL_GAIN, 0);
    // The voice keeps its id and buffer until `Tick` cuts it. `AudioSource` gives up the id as it
    // stops, so it sends no later `Change` that would turn the gain up again.
    voice->cutAt = Time::Unscaled() + FADE_SECONDS;
}

void OpenAlBackend::SetPaused(bool isPaused) { isPaused ? alcDevicePauseSOFT(_device) : alcDeviceResumeSOFT(_device); }

void OpenAlBackend::Tick() {
    for (Voice& voice : _voices) {
        if (voice.cutAt && *voice.cutAt <= Time::Unscaled()) Cut(voice);
    }
}

// Not for `NO_VOICE`: voices that have been cut carry it, so an idle one could be returned.
OpenAlBackend::Voice* OpenAlBackend::Find(VoiceId id) {
    const auto found = std::ranges::find(_voices, id, &Voice::id);
    return found != _voices.end() ? &*found : nullptr;
}

// Takes a voice that is not sounding, else a new source, else the voice with the highest priority
// number, if that is above the new sound's. With the pool full and voices at 128 and 200, a sound
// at 128 gets the second; among equals the older sound stays and the result is null. The pointer
// holds until the list next grows.
OpenAlBackend::Voice* OpenAlBackend::Claim(int priority) {
    for (Voice& voice : _voices) {
        if (!IsSounding(voice.source)) return &voice;
    }

    ALuint source = 0;
    if (_voices.size() < MAX_VOICES) alGenSources(1, &source);
    if (source != 0) return &_voices.emplace_back(Voice{.source = source});

    const auto least = std::ranges::max_element(_voices, {}, &Voice::priority);
    return least != _voices.end() && least->priority > priority ? &*least : nullptr;
}

// Detaching the buffer lets it be deleted. Only the source survives, ready for another sound.
void OpenAlBackend::Cut(Voice& voice) {
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, 0);
    voice = {.source = voice.source};
}

}
