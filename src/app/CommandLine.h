#pragma once

#include <string_view>
#include <vector>

#include "app/Game.h"

namespace Orvanstead {

/// What the game's arguments ask for.
struct CommandLine {
    enum class Request { Play, Help, Version };

    Request request = Request::Play;
    Game::Options options{.mode = Game::Mode::Desktop};

    /// Both throw `std::invalid_argument`, with one line that names the fault.
    static CommandLine Parse(const std::vector<std::string_view>& arguments);
    /// Reads a size such as "1280x720" into the options.
    static void ParseSize(std::string_view text, Game::Options& options);

    static std::string_view Usage();
};

}
