#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace Platform {

/// One at a time: OpenAL's current context belongs to the whole process.
class OpenAlBackend final : public IAudioBackend {
public:
    /// Null, without a word, when the machine has no sound device.
    static std::unique_ptr<OpenAlBackend> OpenDevice();
    /// Takes the device over, and closes it when it is of no use. `attributes` are its context's.
    static std::unique_ptr<OpenAlBackend> Open(ALCdevice* device, const ALCint* attributes = nullptr);

    OpenAlBackend(const OpenAlBackend&) = delete;
    OpenAlBackend& operator=(const OpenAlBackend&) = delete;
    ~OpenAlBackend() override;

    void Load(const WaveFile& file) override { BufferOf(file); }
    void Unload(const WaveFile& file) override;
    VoiceId Start(const WaveFile& file, const VoiceState& state, int priority) override;
    void Change(VoiceId id, const VoiceState& state) override;
    void Stop(VoiceId id) override;
    void SetPaused(bool isPaused) override;
    void Tick() override;

private:
    struct Voice {
        ALuint source = 0;
        ALuint buffer = 0;
        VoiceId id = NO_VOICE;
        int priority = 0;
        /// Set while it fades out.
        std::optional<double> cutAt;
    };

    OpenAlBackend(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {}

    ALuint BufferOf(const WaveFile& file);
    Voice* Find(VoiceId id);
    Voice* Claim(int priority);
    static void Cut(Voice& voice);

    ALCdevice* _device;
    ALCcontext* _context;
    std::map<std::string, ALuint> _buffers;
    std::vector<Voice> _voices;
    VoiceId _lastId = NO_VOICE;
};

}
