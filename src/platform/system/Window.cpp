/*
 * Chooses between a real SDL window and a quiet one that only passes its size on to `Screen`.
 */
#include "platform/system/Window.h"

#include "platform/system/Screen.h"
#include "platform/system/SdlWindow.h"

namespace Platform {
namespace {

class QuietWindow final : public Window {
public:
    QuietWindow(int width, int height) { Resize(width, height); }

    void PumpEvents() override {}
    // Returns at once, so a loop cannot rely on it for its pace.
    void WaitForEvents(double /*seconds*/) override {}
    void Resize(int width, int height) override { Screen::SetSize(width, height); }
    // With no display there are no modes to match, so the size is taken exactly.
    void EnterFullScreen(int width, int height) override { Resize(width, height); }
};

}

std::unique_ptr<Window> Window::Open(const Options& options) { return std::make_unique<SdlWindow>(options); }
std::unique_ptr<Window> Window::Quiet(int width, int height) { return std::make_unique<QuietWindow>(width, height); }

}
