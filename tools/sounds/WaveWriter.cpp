/*
 * Builds a whole wave file in memory as nested chunks, then writes it in one go. Sizes are known
 * before anything reaches the disk, so no header has to be patched afterwards.
 */
#include "sounds/WaveWriter.h"

#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>

namespace Sounds {
namespace {

constexpr std::size_t PCM = 1;
constexpr std::size_t SAMPLE_BYTES = 2;

std::string LittleEndian(std::size_t value, std::size_t bytes) {
    std::string text;
    // Lowest byte first, whatever the machine's own order: 44100 in four bytes is 44 AC 00 00 in
    // hex.
    for (std::size_t i = 0; i < bytes; ++i) text += static_cast<char>(value >> (8 * i) & 0xFF);
    return text;
}

// The length counts the body alone, without the tag or itself.
std::string Chunk(const char* tag, const std::string& body) { return tag + LittleEndian(body.size(), 4) + body; }

}

void WriteWave(const std::filesystem::path& path, const Channels& channels, std::uint32_t sampleRate) {
    const std::size_t frameBytes = channels.size() * SAMPLE_BYTES;
    const std::string format = LittleEndian(PCM, 2) + LittleEndian(channels.size(), 2) + LittleEndian(sampleRate, 4) +
                               LittleEndian(sampleRate * frameBytes, 4) + LittleEndian(frameBytes, 2) +
                               LittleEndian(SAMPLE_BYTES * 8, 2);
    std::string samples;
    // Samples are interleaved, one from each channel per frame. The first channel sets the length,
    // and a shorter one makes at() throw.
    for (std::size_t i = 0; i < channels.front().size(); ++i)
        for (const Signal& channel : channels)
            samples += LittleEndian(static_cast<std::uint16_t>(std::lround(channel.at(i) * INT16_MAX)), SAMPLE_BYTES);

    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushed before the check, so that a failure still held in the buffer shows up.
    file << Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", samples)) << std::flush;
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

}
