/*
 * Reads the arguments, then prints a text or plays the game, and turns exceptions into exit codes.
 * An error while playing is reported twice: Play shows it in a window and throws it on, and main
 * then writes it to the standard error stream.
 */
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <random>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "platform/system/Application.h"
#include "platform/system/Window.h"

namespace {

using namespace Orvanstead;
using namespace Platform;

constexpr int EXIT_USAGE = 2;

void Play(Game::Options options) {
    // Quit asks the loop in Game::Run to end, so the game is still destroyed in the usual order.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { Application::Quit(); });
    // A log that nobody reads any more is no reason to stop without saving.
    std::signal(SIGPIPE, SIG_IGN);

    // Replaces the fixed default seed, so that one run differs from the next.
    options.seed = std::random_device()();
    try {
        Game game(options);
        game.Run();
    } catch (const std::exception& failure) {
        // Started from the desktop entry, the game has no terminal to say it on.
        Window::ShowError(std::string(Application::ProductName()), failure.what());
        throw;
    }
}

int Fail(const std::exception& failure, int exitCode) {
    std::cerr << "orvanstead: " << failure.what() << '\n';
    return exitCode;
}

}

int main(int argc, char** argv) try {
    const CommandLine line = CommandLine::Parse({argv + 1, argv + argc});
    switch (line.request) {
    case CommandLine::Request::Help: std::cout << CommandLine::Usage(); break;
    case CommandLine::Request::Version:
        std::cout << Application::ProductName() << ' ' << Application::Version() << '\n';
        break;
    case CommandLine::Request::Play: Play(line.options); break;
    }
    return EXIT_SUCCESS;
} catch (const std::invalid_argument& failure) {
    // This handler has to come first: std::invalid_argument is a std::exception too, and the next
    // one would give it EXIT_FAILURE.
    return Fail(failure, EXIT_USAGE);
} catch (const std::exception& failure) {
    return Fail(failure, EXIT_FAILURE);
}
