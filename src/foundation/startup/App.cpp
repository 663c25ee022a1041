/*
 * Runs the application from its first object to its end. OnCreate makes the first `App` the
 * singleton and sets up user data, log filter, hooks and error forwarding; OnStart then launches
 * the Start routine, which takes the services in a fixed order, sets `_isInitialized` and hands
 * over to FinishStart. The static routine helpers work through the singleton, so they have no
 * effect before OnCreate. Language is kept in the preferences, with a copy in memory.
 */
#include "foundation/startup/App.h"

#include <algorithm>

#include "foundation/performance/PerformanceManager.h"
#include "foundation/settings/BuildSetting.h"
#include "foundation/startup/HookManager.h"
#include "platform/core/Format.h"
#include "platform/system/Application.h"
#include "platform/system/Preferences.h"
#include "platform/system/Screen.h"
#include "platform/system/StackTrace.h"
#include "platform/system/WallClock.h"
#include "platform/system/Window.h"
#include "platform/system/sdk/Sdks.h"
#include "services/reporter/SlackLogger.h"
#include "services/session/SessionTimeTracker.h"
#include "services/user/User.h"

namespace Quillfern::inline Core {
namespace {

using QfPerformance::PerformanceManager;

constexpr int TARGET_FRAME_RATE = 60;
constexpr std::string_view KEY_LANGUAGE = "qa_l";
constexpr std::string_view KEY_CHANGED_LANGUAGE = "qa_cl";
/// The frames that the ad services get to settle.
constexpr int AD_SETTLING_FRAMES = 5;
/// A pause longer than this counts as a new activation.
constexpr double REACTIVATION_SECONDS = 5;

void EnterFullScreen(int width, int height) {
    if (Window* window = Window::Current()) window->EnterFullScreen(width, height);
}

/// One step and the rest of its frame. A step that fails is logged, and must not keep the game from loading.
Routine Step(void (*step)()) {
    Log::Guard(step);
    co_await NextFrame{};
}

// Takes the routine by value, so this coroutine's own frame keeps it alive while it is awaited.
Routine Step(Routine step) {
    co_await step;
    co_await NextFrame{};
}

}

bool App::IsInitialized() { return singleton && singleton->_isInitialized; }

SystemLanguage App::Language() {
    // Unknown stands for "not read yet", so the preferences are normally asked only once.
    if (_language != SystemLanguage::Unknown) return _language;
    const int stored = Preferences::GetInt(KEY_LANGUAGE, static_cast<int>(DEFAULT_LAN));
    // The range is checked before the cast: a stored -1, or a number above Unknown, gives English.
    const bool isLanguage = stored >= 0 && stored <= static_cast<int>(SystemLanguage::Unknown);
    _language = isLanguage ? static_cast<SystemLanguage>(stored) : DEFAULT_LAN;
    return _language;
}

void App::SetLanguage(SystemLanguage language) {
    // Goes through Language, so the stored choice is loaded before the comparison. Choosing the
    // current language again writes nothing and leaves the changed flag as it is.
    if (language == Language()) return;
    _language = language;
    Preferences::SetInt(KEY_LANGUAGE, static_cast<int>(language));
    SetIsChangedLanguage(true);
}

bool App::IsChangedLanguage() { return Preferences::GetInt(KEY_CHANGED_LANGUAGE) == 1; }
void App::SetIsChangedLanguage(bool isChanged) { Preferences::SetInt(KEY_CHANGED_LANGUAGE, isChanged ? 1 : 0); }

RoutineHandle App::Coroutine(Routine routine) {
    return singleton ? singleton->StartCoroutine(std::move(routine)) : RoutineHandle();
}

// Works on a copy of the handle, so the caller has to clear its own, as
// FpsMonitor::StopMeasurement does.
void App::CancelCoroutine(RoutineHandle handle) { ReleaseCoroutine(handle); }

void App::SwapCoroutine(RoutineHandle& handle, Routine routine) {
    ReleaseCoroutine(handle);
    // The old routine is stopped by now, even if `routine` is empty; an empty one therefore only
    // stops.
    if (singleton && routine) handle = Coroutine(std::move(routine));
}

void App::ReleaseCoroutine(RoutineHandle& handle) {
    if (singleton) singleton->StopCoroutine(handle);
}

void App::SetResolution(ResolutionType type) {
    switch (type) {
    case ResolutionType::Native: return SetResolutionNative();
    case ResolutionType::_720: return SetResolution(720);
    case ResolutionType::_900: return SetResolution(900);
    case ResolutionType::_1080: return SetResolution(1080);
    // Also takes care of `_540`, which has no case of its own.
    default: return SetResolution(540);
    }
}

void App::SetResolution(int resShort) {
    if (std::min(Screen::Width(), Screen::Height()) < resShort) return SetResolutionNative();
    // Height over width, so below 1 is landscape. With 720, a 1920x1080 screen has the ratio
    // 0.5625 and becomes 1280x720; a 1080x2160 one has the ratio 2 and becomes 720x1440.
    const double ratio = static_cast<double>(Screen::Height()) / Screen::Width();
    if (ratio < 1) return EnterFullScreen(static_cast<int>(resShort / ratio), resShort);
    EnterFullScreen(resShort, static_cast<int>(ratio * resShort));
}

void App::SetResolutionNative() { EnterFullScreen(Screen::Width(), Screen::Height()); }

void App::RegistDontDestroy() {
    if (!singleton) return;
    singleton->GetObject().SetActive(true);
    singleton->GetObject().KeepAcrossLoads();
}

std::string App::AppFootTail() { return std::string(Application::Version()); }

bool App::IsReleasableVersion(std::string_view version) {
    // "1.4.0" passes; "1.4", "1.4.2" and "1.4.10" do not.
    return std::count(version.begin(), version.end(), '.') == 2 && version.ends_with(".0");
}

void App::OnCreate() {
    // A further `App`, as when the first scene is loaded again, destroys itself. OnStart and
    // OnDestroy compare with the singleton, so the extra object neither starts the services nor
    // shuts them down.
    if (singleton) return GetObject().Destroy();
    singleton = this;

    User::Init(true);
    // The order of the tests matters: IS_DEV loads the settings, while
    // IS_ON_DEBUGLOG_AT_RELEASEMODE only reads what is already loaded.
    if (!BuildSetting::IS_DEV() && !BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE()) Log::SetFilter(LogLevel::Error);
    Application::SetTargetFrameRate(TARGET_FRAME_RATE);
    HookManager::Init();
    InitErrorSender();
}

void App::OnStart() {
    if (singleton == this) StartCoroutine(Start());
}

void App::OnApplicationPause(bool pauseStatus) {
    Log::Info(Format("[Quillfern.App.OnApplicationPause] Begin. pauseStatus: {0}", pauseStatus));
    if (pauseStatus) {
        SessionTimeTracker::Pause();
        PerformanceManager::Instance().Pause();
        _pausedTime = WallClock::UtcNow();
    } else {
        SessionTimeTracker::Resume();
        PerformanceManager::Instance().Resume();
        SocialSdk& social = *Sdks::Current().social;
        // A pause of exactly 5 seconds is not long. The social SDK is told only after the start-up
        // has finished and the SDK itself is ready.
        const bool wasLong = WallClock::UtcNow().SecondsSince(_pausedTime) > REACTIVATION_SECONDS;
        if (wasLong && _isInitialized && social.IsInitialized()) social.ActivateApp();
    }
    Log::Info("[Quillfern.App.OnApplicationPause] End");
}

void App::OnApplicationQuit() { SessionTimeTracker::Quit(); }

void App::OnDestroy() {
    if (singleton != this) return;
    PerformanceManager::Cleanup();
    SessionTimeTracker::Quit();
}

void App::InitErrorSender() {
    // Comes before the subscription, so that the first forwarded error finds the logger set up.
    if (BuildSetting::IS_DEV()) SlackLogger::Init();
    Log::OnMainThreadEntry().Add(this, &App::OnLogEntry);
}

void App::OnLogEntry(const std::string& message, LogLevel type) {
    // Relies on the order of `LogLevel`, in which Exception must not come below Error.
    if (type < LogLevel::Error) return;
    // An exception is logged where it was caught, so its text has to stand in for the place that threw it.
    const std::string origin = type == LogLevel::Exception ? message + "\n" : "";
    LogMessageReceiver(message, origin + StackTrace::Capture());
}

void App::LogMessageReceiver(const std::string& condition, const std::string& stackTrace) {
    Sdks::Current().cloud->AppendToCrashLog(condition + stackTrace);
    // The crash log gets errors from all builds, the chat channel only those of developer builds.
    if (BuildSetting::IS_DEV()) SlackLogger::Send(condition, stackTrace);
}

Routine App::Start() {
    Log::Info("[Quillfern.App.Start] Begin");
    co_await Step(RegistDontDestroy);
    co_await Step(InitSessionManager);
    co_await Step(InitAdjust);
    co_await Step(InitFacebook);
    co_await Step(Co_InitStatics());
    co_await Step(InitAudioManager);
    co_await Step(UpdateRemoteConfigWithGameAnalytics);
    co_await Step(InitAnalytics);
    co_await Step(Co_InitAdManager());
    for (int i = 0; i < AD_SETTLING_FRAMES; ++i) co_await NextFrame{};
    // Step takes a plain function pointer, so the argument is fixed in a lambda without captures.
    co_await Step([] { SetAdvertiserTrackingEnabled(true); });
    co_await Step(Co_UpdateRemoteConfigWithByteBrew());
    co_await Step(Co_InitMobileNotification());
    co_await NextFrame{};

    // The flag may already have been set by then, in which case nothing is waited for. Otherwise
    // InitFirebase has a time limit, so a missing answer delays the game but does not hold it back
    // for good.
    if (!IsInitedFirebase()) {
        Log::Info("[Quillfern.App.Start] Proc Init Firebase 2. Begin");
        co_await InitFirebase();
        Log::Info("[Quillfern.App.Start] Proc Init Firebase 2. End");
    }
    // Set a frame before FinishStart, so code that waits for IsInitialized can go on before the
    // lines below have run.
    _isInitialized = true;
    co_await NextFrame{};
    FinishStart();
}

void App::FinishStart() {
    Log::Info("[Quillfern.App.Start] Proc. Foot tail");
    // A release build with a version such as "1.4.2" asks to quit here; developer builds run under
    // any version.
    if (!BuildSetting::IS_DEV() && !IsReleasableVersion(AppFootTail())) Application::Quit();
    if (BuildSetting::IS_DEV() && !BuildSetting::IS_DeployAll()) StartCoroutine(Co_SendPlayTime());
    Log::Info("[Quillfern.App.Start] End");
    // Sampling begins only now, so the frames of the start-up steps stay out of the first window.
    PerformanceManager::Instance().StartMeasurement();
}

}
