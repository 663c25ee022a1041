/*
 * Finds the samples of a RIFF/WAVE file by walking its chunks, and loads them only on request.
 * `Open` keeps the path, format, frame count and byte offset; `ReadSamples` opens the path afresh
 * and relies on those values.
 */
#include "platform/audio/WaveFile.h"

#include <bit>
#include <fstream>
#include <string_view>

namespace Platform {
namespace {

static_assert(std::endian::native == std::endian::little, "the file's numbers are read as they lie");

constexpr int PCM = 1;
constexpr int SAMPLE_BITS = 16;

struct Tag {
    char letters[4];

    // The letters have no terminating zero, so their length is given explicitly.
    bool operator==(std::string_view name) const { return std::string_view(letters, sizeof letters) == name; }
};

struct ChunkHeader {
    Tag tag;
    std::uint32_t size;
};

// These 16 bytes lie as in the file, with no padding between the fields, so one raw read fills
// them.
struct FormatChunk {
    std::uint16_t encoding;
    std::uint16_t channels;
    std::int32_t sampleRate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;

    bool IsPlayable() const {
        return encoding == PCM && bitsPerSample == SAMPLE_BITS && (channels == 1 || channels == 2) && sampleRate > 0;
    }
};

/// Zeros past the end of the file.
template <class Record>
Record Read(std::istream& in) {
    Record record{};
    return in.read(reinterpret_cast<char*>(&record), sizeof record) ? record : Record{};
}

}

std::optional<WaveFile> WaveFile::Open(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // Opened at its end, the file tells its size. If opening failed, the reads below give zeros,
    // which match no tag.
    const std::int64_t fileSize = in.tellg();
    in.seekg(0);
    if (Read<ChunkHeader>(in).tag != "RIFF" || Read<Tag>(in) != "WAVE") return {};

    FormatChunk format{};
    while (true) {
        const auto chunk = Read<ChunkHeader>(in);
        const std::int64_t start = in.tellg();
        // A header cut short fails the stream, which also ends the loop when there is no data
        // chunk. The sum is made in 64 bits, so a huge chunk size cannot wrap.
        if (!in || start + chunk.size > fileSize) return {};

        // A longer format chunk is accepted, and the seek below skips its extra bytes. It must
        // come before the data, since a zeroed format is not playable.
        if (chunk.tag == "fmt " && chunk.size >= sizeof format) format = Read<FormatChunk>(in);
        if (chunk.tag == "data") {
            if (!format.IsPlayable()) return {};
            // Whole frames only: 10 bytes of stereo make 10 / 4 = 2 frames.
            const std::size_t frames = chunk.size / (format.channels * sizeof(std::int16_t));
            return WaveFile{path, format.channels, format.sampleRate, frames, start};
        }
        // Chunks are padded to an even size.
        in.seekg(start + chunk.size + chunk.size % 2);
    }
}

std::vector<std::int16_t> WaveFile::ReadSamples() const {
    std::vector<std::int16_t> samples(frames * static_cast<std::size_t>(channels));
    std::ifstream in(path, std::ios::binary);
    in.seekg(samplesOffset);
    in.read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * SAMPLE_BITS / 8);
    // A short read fails the stream too, so a file that has shrunk since `Open` gives nothing
    // rather than a half-filled clip.
    if (!in) return {};
    return samples;
}

}
