#pragma once

#include <filesystem>

#include "sounds/Recipe.h"

namespace Sounds {

/// Writes 16-bit PCM, making the file's folder if need be. Throws when it cannot.
void WriteWave(const std::filesystem::path& path, const Channels& channels, std::uint32_t sampleRate);

}
