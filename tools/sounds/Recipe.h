#pragma once

#include <functional>
#include <string_view>

#include "sounds/Signal.h"

namespace Sounds {

/// One signal for mono, left and right for stereo.
using Channels = std::vector<Signal>;

struct Recipe {
    /// The clip's path under "Sounds/", without an extension.
    std::string_view name;
    /// The level of the clip's loudest moment in dB. Clips that the game turns down are made louder here.
    double loudness;
    std::function<Channels()> make;
    bool loops = false;
    /// The pitch the game plays the clip at. The file runs that much faster, so it is heard as it was made.
    double playedPitch = 1;
};

inline Recipe Effect(std::string_view name, double loudness, std::function<Signal()> make) {
    return {name, loudness, [make] { return Channels{make()}; }};
}

std::vector<Recipe> InterfaceSounds();
std::vector<Recipe> Jingles();
std::vector<Recipe> HotelSounds();
std::vector<Recipe> Voices();
std::vector<Recipe> Music();

}
