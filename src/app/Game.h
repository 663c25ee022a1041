#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/system/DataFolder.h"

namespace Platform {
class Window;
}

namespace Orvanstead {

/// The whole game on a choice of back ends, from its first scene to an orderly quit. One to a process.
class Game {
public:
    enum class Mode {
        /// No pixels, sound or network, and a clock that moves 1/60 s a frame: one seed gives one run.
        Headless,
        /// The same, but drawn, with no display needed.
        Offscreen,
        /// The real window, clock, sound and network.
        Desktop,
    };

    struct Options {
        Mode mode = Mode::Headless;
        int width = 1280;
        int height = 720;
        std::uint64_t seed = 1;
        /// Makes it a developer build, whatever the build settings say.
        bool isDeveloper = false;
    };

    /// Loads the first scene. Throws `std::runtime_error`, with one line for the player, when the game cannot run, as
    /// when another game holds the data folder; it has then touched nothing in the folder.
    explicit Game(const Options& options);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    /// The quit: behaviours are told, objects destroyed and threads joined.
    ~Game();

    /// Takes in the window's events, then runs one frame unless the application is paused.
    void Tick();
    /// Ticks, then waits for the next frame's time at the target frame rate.
    void TickInTime();
    /// Ticks in time until the application is asked to quit.
    void Run();

private:
    /// Two games on one folder would each write over what the other saved.
    std::optional<Platform::DataFolder::Lock> _folderLock;
    std::unique_ptr<Platform::Window> _window;
    std::chrono::steady_clock::time_point _nextFrame = std::chrono::steady_clock::now();
};

}
