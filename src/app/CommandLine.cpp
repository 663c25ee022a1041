/*
 * Turns the program's arguments into a request and a set of game options, and holds the help text.
 * Parse reads from left to right and hands the value of --size to ParseSize. Bad input ends the
 * reading with an exception, so a caller never gets a half-read result.
 */
#include "app/CommandLine.h"

#include <stdexcept>

#include "foundation/Namespaces.h"
#include "platform/core/Format.h"

namespace Orvanstead {
namespace {

constexpr int SMALLEST_SIDE = 64;
constexpr int LARGEST_SIDE = 8192;

}

CommandLine CommandLine::Parse(const std::vector<std::string_view>& arguments) {
    CommandLine line;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (*argument == "--help" || *argument == "-h") {
            // The last request wins, and reading goes on, so an unknown option after --help still
            // throws.
            line.request = Request::Help;
        } else if (*argument == "--version") {
            line.request = Request::Version;
        } else if (*argument == "--dev") {
            line.options.isDeveloper = true;
        } else if (*argument == "--size") {
            // Steps onto the value here, and the loop then steps past it. When --size comes last,
            // the empty text makes ParseSize throw before the loop can step beyond the end.
            ParseSize(++argument == arguments.end() ? "" : *argument, line.options);
        } else {
            throw std::invalid_argument(Format("Unknown option \"{0}\". Try --help.", *argument));
        }
    }
    return line;
}

void CommandLine::ParseSize(std::string_view text, Game::Options& options) {
    const std::size_t cross = text.find('x');
    const int width = Platform::Parse<int>(text.substr(0, cross)).value_or(0);
    // 0 marks a missing or unreadable side, as it fails the range check below. "1280x720" splits
    // at index 4 into 1280 and 720, while "1280" has no x and gets a height of 0.
    const int height = cross == std::string_view::npos ? 0 : Platform::Parse<int>(text.substr(cross + 1)).value_or(0);
    for (const int side : {width, height}) {
        if (side >= SMALLEST_SIDE && side <= LARGEST_SIDE) continue;
        throw std::invalid_argument(
            Format("--size takes a size such as 1280x720, each side from {0} to {1}.", SMALLEST_SIDE, LARGEST_SIDE));
    }
    // Set once both sides have passed, so a throw leaves the options as they were.
    options.width = width;
    options.height = height;
}

std::string_view CommandLine::Usage() {
    return R"(Usage: orvanstead [--size WxH] [--dev]

Run a small hotel in the first person.

  --size WxH   the window's size (1280x720)
  --dev        a developer build: the whole log, and the cheat console
  --version    print the version
  --help       print this

Walk with W A S D, the arrow keys or the joystick. Drag to look, click to use, hold to clean.
Saves are kept in $XDG_DATA_HOME/orvanstead (~/.local/share/orvanstead).
)";
}

}
