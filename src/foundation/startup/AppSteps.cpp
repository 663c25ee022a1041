// The single steps of the start-up, one for each service.

#include "foundation/audio/AudioManager.h"
#include "foundation/settings/BuildSetting.h"
#include "foundation/startup/App.h"
#include "foundation/waits/CoroutineUtil.h"
#include "platform/core/Format.h"
#include "platform/scene/Template.h"
#include "platform/system/Application.h"
#include "platform/system/sdk/Sdks.h"
#include "services/device/DeviceInfoManager.h"
#include "services/device/DeviceInstallationInfo.h"
#include "services/reporter/BuildMarker.h"
#include "services/session/SessionTimeTracker.h"

namespace Quillfern::inline Core {
namespace {

constexpr int SFX_POOLING_COUNT = 64;
constexpr int AUTO_CLEAR_CONDITION = 64;
constexpr int AUTO_CLEAR_TARGET_COUNT = 32;
// Seconds. The header states the same 17, so change both together.
constexpr double DEPENDENCY_CHECK_TIMEOUT = 17;
constexpr double PLAY_TIME_TO_REPORT = 600;

bool initFB = false;

// `co_return` makes this a coroutine; it ends without awaiting a frame. Only the pointer is kept,
// so pass a string literal.
Routine OnlyLog(const char* line) {
    Log::Info(line);
    co_return;
}

/// May run on the thread of the country request.
void LogUsage() {
    // Tested first, so that outside a development build none of the values below are even asked
    // for.
    if (!BuildSetting::IS_DEV()) return;
    Log::Info(Format("기기 설치일 출력 : {0}", DeviceInstallationInfo::InstallationDate().ToUsText()));
    Log::Info("국가 코드 : " + DeviceInfoManager::CountryCode());
    Log::Info("유저 유입 채널 출력 : " + DeviceInstallationInfo::UserAcquisitionChannel());
    Log::Info(Format("가입 기준 경과일수 출력 : {0}", DeviceInstallationInfo::GetDaysSinceInstallation()));
    Log::Info(Format("접속한 날짜 수 출력 : {0}", DeviceInstallationInfo::GetActiveDaysCount()));
    Log::Info(Format("세션 카운트 출력 : {0}", SessionTimeTracker::GetSessionCount()));
    Log::Info(Format("누적 플레이 타임 출력 : {0}", SessionTimeTracker::GetTotalPlayTimeSeconds()));
    Log::Info(Format("오늘 플레이 타임 출력 : {0}", SessionTimeTracker::GetTodayPlayTimeSeconds()));
    Log::Info(Format("누적 유저 플레이 타임 출력 : {0}", SessionTimeTracker::GetUserTotalPlayTimeSeconds()));
}

/// Gives the flag that the SDK's worker thread clears. It is shared, as the answer may come after the wait has ended.
std::shared_ptr<const std::atomic<bool>> StartDependencyCheck() {
    // Atomic, as the callback's thread writes it while the waiting routine reads it each frame.
    const auto isWaiting = std::make_shared<std::atomic<bool>>(true);
    Sdks::Current().cloud->CheckAndFixDependenciesAsync([isWaiting](const CloudSdk::DependencyStatus& status) {
        Log::Info("[Quillfern.App.InitFirebase] CALLBACK | CheckAndFixDependenciesAsync");
        // Both outcomes end the wait, since the flag is cleared after either branch.
        // `SetIsInitedFirebase` comes before that, so a waiter that sees the flag cleared can
        // already rely on `IsInitedFirebase`.
        if (status.available) {
            App::SetIsInitedFirebase(true);
        } else {
            Log::Error(Format("Could not resolve all Firebase dependencies {0}", status.name));
        }
        *isWaiting = false;
    });
    return isWaiting;
}

}

// The order matters: `LogUsage` reads the session counts and the count of access days, and the
// last call hands it over to be run, so the tracker is set up and this access recorded first.
void App::InitSessionManager() {
    SessionTimeTracker::Initialize();
    DeviceInstallationInfo::RecordAccessDate();
    DeviceInfoManager::Initialize(LogUsage);
}

void App::InitFacebook() {
    // `std::exchange` stores true and returns the old value: the first call gets false and goes
    // on, later ones get true and leave before logging.
    if (std::exchange(initFB, true)) return;
    Log::Info("[Quillfern.App.Start] Proc Facebook. Begin");
    SocialSdk& sdk = *Sdks::Current().social;
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
    } else {
        // The lambda may run after this method has returned. It refers to the SDK object, not to a
        // local, so that object must stay alive until then.
        sdk.Init([&sdk] { sdk.ActivateApp(); });
    }
    Log::Info("[Quillfern.App.Start] Proc Facebook. End");
}

void App::InitAudioManager() {
    Log::Info("[Quillfern.App.Start] Proc AudioManager. Begin");
    AudioManager::Init(SFX_POOLING_COUNT, AUTO_CLEAR_CONDITION, AUTO_CLEAR_TARGET_COUNT);
    Log::Info("[Quillfern.App.Start] Proc AudioManager. End");
}

void App::InitAnalytics() {
    Log::Info("[Quillfern.App.Start] Proc Analytics v1. Begin");
    Sdks::Current().analytics->UseApplicationBuildNumber();
    Sdks::Current().analytics->Initialize();
    Log::Info("[Quillfern.App.Start] Proc Analytics v1. End");
}

void App::SetAdvertiserTrackingEnabled(bool enabled) {
    Log::Info(Format("[Quillfern.App.Start] Proc Advertiser Tracking. Facebook. enabled: {0}. Begin", enabled));
    // While the SDK is not initialized the value is neither passed on nor kept here, though the
    // log lines still appear.
    if (SocialSdk& sdk = *Sdks::Current().social; sdk.IsInitialized()) sdk.SetAdvertiserTrackingEnabled(enabled);
    Log::Info(Format("[Quillfern.App.Start] Proc Advertiser Tracking. Facebook. enabled: {0}. End", enabled));
    Log::Info(
        Format("[Quillfern.App.Start] Proc Advertiser Tracking. AudienceNetwork. enabled: {0}. Not USE", enabled));
}

Routine App::InitFirebase() {
    Log::Info("[Quillfern.App.InitFirebase] BEGIN");
    Log::Info("[Quillfern.App.InitFirebase] CALL | CheckAndFixDependenciesAsync");
    const auto isWaiting = StartDependencyCheck();
    // Ends at the first check that finds the flag cleared, or once the timeout is over: an answer
    // after 3 seconds ends it at the next frame's check.
    co_await CoroutineUtil::WaitForSecondsOrWhile(DEPENDENCY_CHECK_TIMEOUT, [isWaiting] { return isWaiting->load(); });
    // Still true means that no answer came in time. A later one can still set `IsInitedFirebase`,
    // but this run no longer sets the version property.
    if (*isWaiting) co_return Log::Info("[Quillfern.App.InitFirebase] STOP | Timeout");

    if (IsInitedFirebase()) {
        Log::Info("[Quillfern.App.InitFirebase] SetUserProperty");
        Sdks::Current().cloud->SetUserProperty("version", AppFootTail());
    }
    Log::Info("[Quillfern.App.InitFirebase] END");
    co_await NextFrame{};
}

Routine App::Co_SendPlayTime() {
    // Counts from this routine's own start. If the routine is stopped before the wait ends,
    // nothing is sent.
    co_await CoroutineUtil::WaitForSeconds(PLAY_TIME_TO_REPORT);
    BuildMarker::Send("test_log/");
}

void App::InitAnzu() {
    Log::Info("[Quillfern.App.Start] Proc Anzu. Begin");
    const Template<> prefab = Templates::Find("AnzuSDK");
    if (!prefab) return Log::Info("[Quillfern.App.Start] Proc Anzu. STOP. failed to load AnzuSDK");

    Ref<Object> sdk;
    // `sdk` starts empty and is set only if `Instantiate` returns, so the check below covers a
    // failure inside the guard as well as an empty result.
    Log::Guard([&] { sdk = prefab.Instantiate(); });
    if (!sdk) return Log::Info("[Quillfern.App.Start] Proc Anzu. STOP. failed to instaintiate AnzuSDK");
    sdk->KeepAcrossLoads();
    Log::Info("[Quillfern.App.Start] Proc Anzu. End");
}

void App::InitAdjust() { Log::Info("[Quillfern.App.Start] Proc ADJUST. Not USE"); }
void App::LoadAppOpenAd() { Log::Info("[Quillfern.App.Start] Proc AppOpenAd. Not USE"); }
void App::LoadAudioAd() { Log::Info("[Quillfern.App.Start] Proc AudioAd. Not USE"); }
void App::LoadNativeAd() { Log::Info("[Quillfern.App.Start] Proc NativeAd. Not USE"); }
// Not a coroutine itself: it hands back the routine of `OnlyLog`, so a caller can await it like a
// step that does work.
Routine App::Co_InitStatics() { return OnlyLog("[Quillfern.App.Start] Proc Statics. Not USE"); }
Routine App::Co_InitAdManager() { return OnlyLog("[Quillfern.App.Start] Proc AdManager. Not USE"); }
Routine App::Co_InitMobileNotification() { return OnlyLog("[Quillfern.App.Start] Proc MobileNotification. Not USE"); }

void App::UpdateRemoteConfigWithGameAnalytics() {
    Log::Info("[Quillfern.App.Start] Proc Update RemoteConfig. with GA. Not USE");
}

Routine App::Co_UpdateRemoteConfigWithByteBrew() {
    return OnlyLog("[Quillfern.App.Start] Proc Update RemoteConfig. With ByteBrew. Not USE");
}

}
