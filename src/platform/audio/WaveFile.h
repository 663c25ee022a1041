#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

/// Where the samples of a mono or stereo 16-bit PCM file lie.
struct WaveFile {
    /// Reads the header alone. Nothing when the file is missing, cut short or of another kind.
    static std::optional<WaveFile> Open(const std::string& path);

    float Seconds() const { return static_cast<float>(frames) / static_cast<float>(sampleRate); }
    /// The channels interleaved; empty when the file can no longer be read.
    std::vector<std::int16_t> ReadSamples() const;

    std::string path;
    int channels = 0;
    int sampleRate = 0;
    std::size_t frames = 0;
    std::int64_t samplesOffset = 0;
};

}
