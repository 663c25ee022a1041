#pragma once

#include <cstdint>

namespace Platform {

struct WaveFile;

/// How one playing clip is to be heard.
struct VoiceState {
    float gain = 1;
    float pitch = 1;
    /// From -1 (left) to 1. A stereo clip ignores it.
    float pan = 0;
    bool loop = false;

    bool operator==(const VoiceState&) const = default;
};

/// Names one play and is never used again, so it is safe to pass after that play has ended.
using VoiceId = std::uint64_t;
constexpr VoiceId NO_VOICE = 0;

/// Makes the sound. It reports nothing back, so the game runs the same whichever one is in use.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    virtual void Load(const WaveFile& file) = 0;
    virtual void Unload(const WaveFile& file) = 0;

    /// When the device has no voice left, one with a higher `priority` number gives way.
    virtual VoiceId Start(const WaveFile& file, const VoiceState& state, int priority) = 0;
    virtual void Change(VoiceId voice, const VoiceState& state) = 0;
    virtual void Stop(VoiceId voice) = 0;

    virtual void SetPaused(bool isPaused) = 0;
    virtual void Tick() = 0;
};

/// For runs without a window, and machines without a sound device.
class QuietAudioBackend : public IAudioBackend {
public:
    void Load(const WaveFile&) override {}
    void Unload(const WaveFile&) override {}
    VoiceId Start(const WaveFile&, const VoiceState&, int) override { return NO_VOICE; }
    void Change(VoiceId, const VoiceState&) override {}
    void Stop(VoiceId) override {}
    void SetPaused(bool) override {}
    void Tick() override {}
};

}
