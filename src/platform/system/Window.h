#pragma once

#include <memory>
#include <string>

namespace Platform {

/// Where the game is shown. While it exists it keeps `Screen` true and, if it can draw, lends `Graphics` its device.
class Window {
public:
    struct Options {
        int width = 1280;
        int height = 720;
        /// Draws the same pixels with no display.
        bool offscreen = false;
    };

    /// Throws `std::runtime_error`, with one line that tells the player what is missing.
    static std::unique_ptr<Window> Open(const Options& options);
    /// Has a size, and neither pixels nor events.
    static std::unique_ptr<Window> Quiet(int width, int height);

    /// An error in a box of its own, for a player who started the game from a desktop entry and has no terminal to
    /// read it on. Waits until it is closed; nothing when there is no display.
    static void ShowError(const std::string& title, const std::string& text);

    /// Null while there is none.
    static Window* Current() { return _current; }

    Window() { _current = this; }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window() { _current = nullptr; }

    /// Once before each frame, also while paused. Hands the player's input on; minimising pauses the
    /// `Application` and closing asks it to quit.
    virtual void PumpEvents() = 0;
    /// Sleeps until there is an event, or for that long.
    virtual void WaitForEvents(double seconds) = 0;
    virtual void Resize(int width, int height) = 0;
    /// Takes over the display, at its nearest mode to that size.
    virtual void EnterFullScreen(int width, int height) = 0;

private:
    static inline Window* _current = nullptr;
};

}
