#include "platform/system/SdlWindow.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <stdexcept>

#include "platform/input/SdlInput.h"
#include "platform/render/Graphics.h"
#include "platform/render/Sprite.h"
#include "platform/render/gles/GlesDevice.h"
#include "platform/system/Application.h"
#include "platform/system/Screen.h"

namespace Platform {
namespace {

constexpr int SMALLEST_SIDE = 240;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

bool DriverIs(std::string_view name) { return SDL_GetCurrentVideoDriver() == name; }

/// A graphics driver that is unloaded abandons what its globals point to, and a leak check could not tell that from
/// a leak of the game's.
void KeepDriverLoaded() {
    std::vector<std::string> libraries;
    const auto note = [](dl_phdr_info* library, size_t, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(note, &libraries);
    for (const std::string& library : libraries) dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

SDL_Window* CreateWindow(const Window::Options& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    const auto open = [&](int depthBits, int stencilBits) {
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBits);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, stencilBits);
        return SDL_CreateWindow(std::string(Application::ProductName()).c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    };
    // The device draws an anti-aliased world into buffers of its own and copies the finished picture here; any other
    // it draws here at once, with this depth and stencil. Without them it copies every picture.
    SDL_Window* window = open(24, 8);
    if (!window) window = open(0, 0);
    if (!window) Fail("The window could not be opened");
    return window;
}

}

SdlWindow::Video::Video(bool offscreen) {
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    const bool isChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    // Asked first, because the search for a display prints complaints of its own.
    if (isChosen || SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("XDG_RUNTIME_DIR")) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
        // SDL falls back on a driver that shows nothing, and the game would run unseen.
        if (isChosen || !(DriverIs("offscreen") || DriverIs("dummy"))) return;
        SDL_Quit();
    }
    throw std::runtime_error("There is no display to open a window on.");
}

SdlWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

SdlWindow::SdlWindow(const Options& options)
    : _video(options.offscreen),
      _isOffscreen(DriverIs("offscreen")),
      _window(CreateWindow(options), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext) {
    if (!_context) Fail("OpenGL ES 3.0 is not available");
    KeepDriverLoaded();
    // The main loop keeps the pace; a swap that also waits would halve the rate on a slow frame.
    SDL_GL_SetSwapInterval(0);
    // With nothing to show, a swap returns before the picture is drawn.
    _device = std::make_unique<GlesDevice>([this] { _isOffscreen ? glFinish() : SDL_GL_SwapWindow(_window.get()); });
    Graphics::SetDevice(_device.get());

    SDL_SetWindowMinimumSize(_window.get(), std::min(options.width, SMALLEST_SIDE),
                             std::min(options.height, SMALLEST_SIDE));
    if (!_isOffscreen) SetIcon();
    MeasureScreen();
}

SdlWindow::~SdlWindow() { Graphics::SetDevice(nullptr); }

void SdlWindow::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
}

void SdlWindow::WaitForEvents(double seconds) { SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000)); }

void SdlWindow::Resize(int width, int height) {
    SDL_SetWindowSize(_window.get(), width, height);
    MeasureScreen();
}

void SdlWindow::EnterFullScreen(int width, int height) {
    const SDL_DisplayMode mode{.w = width, .h = height};
    SDL_SetWindowDisplayMode(_window.get(), &mode);
    SDL_SetWindowFullscreen(_window.get(), SDL_WINDOW_FULLSCREEN);
    MeasureScreen();
}

void SdlWindow::SetIcon() {
    const Sprite icon = Sprite::Load("Icons/App");
    if (!icon) return;
    const Bitmap& pixels = icon.Texture()->Pixels();
    std::vector<Pixel> fromTop;
    for (int y = pixels.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < pixels.Width(); ++x) fromTop.push_back(pixels.At(x, y));
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(fromTop.data(), pixels.Width(), pixels.Height(), 32,
                                                              4 * pixels.Width(), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window.get(), surface);
    SDL_FreeSurface(surface);
}

void SdlWindow::Handle(const SDL_Event& event) {
    SdlInput::Handle(event);

    if (event.type == SDL_QUIT) Application::Quit();
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED: Application::SetPaused(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: Application::SetPaused(false); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: MeasureScreen(); break;
    default: break;
    }
}

void SdlWindow::MeasureScreen() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_window.get(), &width, &height);
    Screen::SetSize(width, height);
}

}

namespace Platform {

void Window::ShowError(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}
