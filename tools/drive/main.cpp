/*
 * Runs the driver as a line-based service: each command line from standard input is answered by
 * one compact result on standard output. It ends when the input does or when quitting is
 * requested, and an exception ends it with a message and a failure code.
 */
#include <cstdlib>
#include <iostream>

#include "app/CommandLine.h"
#include "drive/Arguments.h"
#include "drive/Commands.h"
#include "platform/core/Format.h"
#include "platform/system/Application.h"

namespace {

using namespace Orvanstead;

constexpr std::string_view USAGE = "usage: orvanstead-drive [--seed N] [--size WxH] [--render | --window] [--dev]";

Game::Options ParseOptions(const std::vector<std::string_view>& arguments) {
    Game::Options options;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const std::string_view name = *argument;
        // Moves the loop's own iterator onto the value, so the next pass starts behind it. A
        // missing value becomes an empty text.
        const auto value = [&] { return argument + 1 == arguments.end() ? "" : *++argument; };
        if (name == "--render") {
            options.mode = Game::Mode::Offscreen;
        } else if (name == "--window") {
            options.mode = Game::Mode::Desktop;
        } else if (name == "--dev") {
            options.isDeveloper = true;
        } else if (name == "--size") {
            CommandLine::ParseSize(value(), options);
        } else if (const auto seed = name == "--seed" ? Parse<std::int64_t>(value()) : std::nullopt) {
            // Negative seeds wrap around: -1 becomes the largest 64-bit value.
            options.seed = static_cast<std::uint64_t>(*seed);
        } else {
            throw std::invalid_argument(std::string(USAGE));
        }
    }
    return options;
}

}

int main(int argc, char** argv) try {
    Drive::Driver driver(ParseOptions({argv + 1, argv + argc}));
    for (std::string line; !Application::IsQuitRequested() && std::getline(std::cin, line);) {
        if (Drive::Arguments(line).IsEmpty()) continue;
        // Flushed per command, because a caller on a pipe may wait for this answer before sending
        // more.
        std::cout << Drive::RunCommand(driver, line).Compact() << '\n' << std::flush;
    }
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << "orvanstead-drive: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
