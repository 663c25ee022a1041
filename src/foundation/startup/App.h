#pragma once

#include <atomic>
#include <string>

#include "foundation/Namespaces.h"
#include "platform/core/Log.h"
#include "platform/scene/Behaviour.h"
#include "platform/system/DateTime.h"
#include "platform/system/SystemLanguage.h"

namespace Quillfern::inline Core {

/// The application's root, placed in the first scene and kept to the end. It brings the services up one step a
/// frame, forwards errors, follows pause and quit, and hosts routines for code that has no behaviour of its own.
class App final : public Behaviour {
public:
    enum class ResolutionType { Native, _540, _720, _900, _1080 };

    static constexpr SystemLanguage DEFAULT_LAN = SystemLanguage::English;

    /// Nothing raises it while no remote configuration is in use.
    static inline Event<> OnChangedRemoteConfig;

    /// True once the start-up is far enough for the game scene to load.
    static bool IsInitialized();
    static bool IsInitedFirebase() { return _isInitedFirebase; }
    static void SetIsInitedFirebase(bool isInited) { _isInitedFirebase = isInited; }

    /// The stored choice, or English; the device's own language plays no part.
    static SystemLanguage Language();
    static void SetLanguage(SystemLanguage language);
    static bool IsChangedLanguage();
    static void SetIsChangedLanguage(bool isChanged);

    /// Without an application object these four start nothing and leave `handle` alone.
    static RoutineHandle Coroutine(Routine routine);
    static void CancelCoroutine(RoutineHandle handle);
    static void SwapCoroutine(RoutineHandle& handle, Routine routine);
    static void ReleaseCoroutine(RoutineHandle& handle);

    static void SetResolution(ResolutionType type);
    /// Makes the screen's short side that many pixels, in full screen; it never enlarges.
    static void SetResolution(int resShort);
    static void SetResolutionNative();

    static void RegistDontDestroy();

    /// The application's version text.
    static std::string AppFootTail();
    /// A release runs only under a version of the form "x.y.0".
    static bool IsReleasableVersion(std::string_view version);

    // The steps of the start-up. That of a service which this game does without only logs so.

    static void InitSessionManager();
    static void InitAdjust();
    /// Runs once, and does not wait for the SDK.
    static void InitFacebook();
    static Routine Co_InitStatics();
    static void InitAudioManager();
    static void UpdateRemoteConfigWithGameAnalytics();
    static void InitAnalytics();
    static Routine Co_InitAdManager();
    static void SetAdvertiserTrackingEnabled(bool enabled);
    static Routine Co_UpdateRemoteConfigWithByteBrew();
    static Routine Co_InitMobileNotification();
    /// Ends when the dependency check has answered, or after 17 seconds without an answer.
    static Routine InitFirebase();
    /// Tells the database that this build has been played for ten minutes.
    static Routine Co_SendPlayTime();

    // This game's start-up runs none of these.

    static void LoadAppOpenAd();
    static void LoadAudioAd();
    static void LoadNativeAd();
    static void InitAnzu();
    static void InitGoogleNative() {}
    static void OnChangedAdjustAttribution() {}
    static void AppendCampaignInfoToFirebaseUserProperty() {}

private:
    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    void InitErrorSender();
    void OnLogEntry(const std::string& message, LogLevel type);
    static void LogMessageReceiver(const std::string& condition, const std::string& stackTrace);

    Routine Start();
    void FinishStart();

    static inline Ref<App> singleton;
    static inline SystemLanguage _language = SystemLanguage::Unknown;
    /// Written by the dependency check's worker thread.
    static inline std::atomic<bool> _isInitedFirebase = false;

    bool _isInitialized = false;
    DateTime _pausedTime;
};

}
