/*
 * Declares the SDL form of `Window`, which owns the video system, the window, its OpenGL ES
 * context and the graphics device.
 */
#pragma once

#include "platform/system/Window.h"

struct SDL_Window;
union SDL_Event;

namespace Platform {

class GraphicsDevice;

/// A desktop window, or its offscreen twin, with an OpenGL ES context.
class SdlWindow final : public Window {
public:
    explicit SdlWindow(const Options& options);
    ~SdlWindow() override;

    void PumpEvents() override;
    void WaitForEvents(double seconds) override;
    void Resize(int width, int height) override;
    void EnterFullScreen(int width, int height) override;

private:
    /// Keeps SDL's video running.
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
    };

    void SetIcon();
    void Handle(const SDL_Event& event);
    void MeasureScreen();

    // The order of these members matters. Each is built with the help of those above it, and
    // destruction runs backwards: the device goes before its context, the context before the
    // window, and SDL's video stops last.
    Video _video;
    bool _isOffscreen;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::unique_ptr<GraphicsDevice> _device;
};

}
