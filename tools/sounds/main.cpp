/*
 * Renders all the sound recipes into the folder named on the command line, one wave file each. The
 * first exception ends the run with exit code 1, leaving the files already written in place.
 */
#include <cmath>
#include <cstdio>
#include <string>

#include "sounds/Mastering.h"
#include "sounds/WaveWriter.h"

namespace {

void WriteAll(const std::filesystem::path& folder) {
    using namespace Sounds;
    for (const auto& group : {InterfaceSounds(), Jingles(), HotelSounds(), Voices(), Music()}) {
        for (const Recipe& recipe : group) {
            // A clip played at pitch 0.8 is stored at 44100 / 0.8 = 55125 Hz, so the slowdown
            // brings it back to 44100.
            const auto sampleRate = static_cast<std::uint32_t>(std::lround(SAMPLE_RATE / recipe.playedPitch));
            WriteWave(folder / (std::string(recipe.name) + ".wav"), Master(recipe), sampleRate);
        }
    }
}

}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: orvanstead-sounds FOLDER\n", stderr);
        return 2;
    }
    try {
        WriteAll(argv[1]);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "orvanstead-sounds: %s\n", error.what());
        return 1;
    }
}
