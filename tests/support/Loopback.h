/*
 * Renders the game's sound into memory and measures it, so that a test can check loudness and
 * balance. The constructor hands a loopback device to the audio system, Listen runs one game frame
 * at a time and pulls the stretch of sound that belongs to it, and the destructor closes the
 * device.
 */
#pragma once

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/OpenAlBackend.h"
#include "support/Frames.h"

namespace Testing {

/// The real mixer, playing into memory instead of a speaker while this exists.
class Loopback {
public:
    /// Root mean squares.
    struct Heard {
        double left = 0;
        double right = 0;
        // The largest absolute sample of both channels, not a mean.
        double peak = 0;
    };

    Loopback() {
        const ALCint format[] = {
            ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, RATE, 0};
        auto backend = Platform::OpenAlBackend::Open(_device, format);
        if (!backend) throw std::runtime_error("no loopback device");
        Platform::AudioSystem::SetBackend(std::move(backend));
    }
    // A copy's destructor would close the device a second time.
    Loopback(const Loopback&) = delete;
    Loopback& operator=(const Loopback&) = delete;
    ~Loopback() { Platform::AudioSystem::CloseDevice(); }

    /// Runs the game and the mixer side by side.
    Heard Listen(double seconds) {
        Heard sum;
        double count = 0;
        while (count < seconds * RATE) {
            RunFrames();
            // A game frame of 0.02 s asks for 960 stereo frames, which are 1920 floats, left and
            // right in turn.
            const auto frames = static_cast<std::size_t>(std::lround(Platform::Time::UnscaledDelta() * RATE));
            std::vector<float> samples(2 * frames);
            alcRenderSamplesSOFT(_device, samples.data(), static_cast<ALCsizei>(frames));
            for (std::size_t i = 0; i < samples.size(); ++i) {
                (i % 2 == 0 ? sum.left : sum.right) += samples[i] * samples[i];
                sum.peak = std::max<double>(sum.peak, std::abs(samples[i]));
            }
            count += static_cast<double>(frames);
        }
        // The count is of stereo frames, so it equals the number of samples in each channel.
        return {std::sqrt(sum.left / count), std::sqrt(sum.right / count), sum.peak};
    }

private:
    static constexpr int RATE = 48000;

    ALCdevice* _device = alcLoopbackOpenDeviceSOFT(nullptr);
};

}
