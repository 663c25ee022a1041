#include "app/Game.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "content/Content.h"
#include "foundation/Namespaces.h"
#include "foundation/settings/BuildSetting.h"
#include "platform/FrameLoop.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Scenes.h"
#include "platform/system/Application.h"
#include "platform/system/Assets.h"
#include "platform/system/DataFolder.h"
#include "platform/system/Files.h"
#include "platform/system/SettingsAssets.h"
#include "platform/system/UrlOpener.h"
#include "platform/system/Vibration.h"
#include "platform/system/Window.h"
#include "platform/system/http/CurlBackend.h"
#include "platform/system/http/Http.h"
#include "platform/system/sdk/Sdks.h"
#include "platform/ui/text/Typeface.h"

namespace Orvanstead {
namespace {

/// A signal does not wake a paused game, so it looks for one this often.
constexpr double PAUSED_WAIT_SECONDS = 0.25;

void CheckInstallation() {
    for (const auto& missing : {Assets::FindMissingFile(), Typeface::FindMissingFile()}) {
        if (missing) throw std::runtime_error("A file that the game needs is missing: " + *missing);
    }
    BuildSetting::singleton();
}

std::unique_ptr<Window> OpenWindow(const Game::Options& options) {
    if (options.mode == Game::Mode::Headless) return Window::Quiet(options.width, options.height);
    return Window::Open(
        {.width = options.width, .height = options.height, .offscreen = options.mode == Game::Mode::Offscreen});
}

/// Each of these has a quiet back end until it is given another.
void UseDesktopBackEnds() {
    AudioSystem::OpenDevice();
    Vibration::OpenDevice();
    Http::Use(std::make_unique<CurlBackend>());
    UrlOpener::Use(UrlOpener::OpenOnDesktop);
    Sdks::Current() = Sdks::Local(Sdks::Timing::Free);
    Time::SetClock(std::make_unique<SystemClock>());
    // Without a GPU a full window may take longer than a frame to draw.
    Graphics::SetAdaptsQuality(true);
}

}

Game::Game(const Options& options) : _folderLock(DataFolder::Lock::Take()) {
    if (!_folderLock)
        throw std::runtime_error("The hotel is already open: another game is using " + DataFolder::Path() + ".");
    if (options.isDeveloper) SettingsAssets::Override(BuildSetting::RESOURCE_PATH, "_dev", true);
    CheckInstallation();
    _window = OpenWindow(options);
    if (options.mode == Mode::Desktop) UseDesktopBackEnds();

    Files::DeleteLeftovers(DataFolder::Path());
    Random::SeedAll(options.seed);
    Content::Register();
    Scenes::Load(0);
    Scenes::LoadRequested();
}

Game::~Game() {
    Http::CancelAll();
    Application::Shutdown();
    // An error on the way out may have started a report.
    Http::Use(nullptr);
    Sdks::Current() = Sdks::Local();
    Graphics::SetAdaptsQuality(false);
}

void Game::Tick() {
    _window->PumpEvents();
    if (!Application::IsPaused()) FrameLoop::Tick();
}

void Game::TickInTime() {
    using Clock = std::chrono::steady_clock;

    Tick();
    if (Application::IsPaused()) _window->WaitForEvents(PAUSED_WAIT_SECONDS);

    // Time lost in a slow frame is not made up for with a burst of quick ones.
    const auto period = Clock::duration(std::chrono::seconds(1)) / Application::TargetFrameRate();
    _nextFrame = std::max(_nextFrame + period, Clock::now());
    // A frame that has time to spare is shown at once, rather than as the next one is drawn.
    if (_nextFrame > Clock::now()) Graphics::ShowDrawnFrame();
    std::this_thread::sleep_until(_nextFrame);
}

void Game::Run() {
    _nextFrame = std::chrono::steady_clock::now();
    while (!Application::IsQuitRequested()) TickInTime();
}

}
