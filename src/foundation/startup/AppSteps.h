#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Routine.h"

/// The single steps of `App`'s start-up, one for each service. The step of a service that this game does without
/// only logs so.
namespace Quillfern::inline Core::AppSteps {

void InitSessionManager();
void InitAdjust();
/// Runs once, and does not wait for the SDK.
void InitFacebook();
Routine Co_InitStatics();
void InitAudioManager();
void UpdateRemoteConfigWithGameAnalytics();
void InitAnalytics();
Routine Co_InitAdManager();
void SetAdvertiserTrackingEnabled(bool enabled);
Routine Co_UpdateRemoteConfigWithByteBrew();
Routine Co_InitMobileNotification();
/// Ends when the dependency check has answered, or after 17 seconds without an answer.
Routine InitFirebase();
/// Tells the database that this build has been played for ten minutes.
Routine Co_SendPlayTime();

// This game's start-up runs none of these.

void LoadAppOpenAd();
void LoadAudioAd();
void LoadNativeAd();
void InitAnzu();
inline void InitGoogleNative() {}
inline void OnChangedAdjustAttribution() {}
inline void AppendCampaignInfoToFirebaseUserProperty() {}

}
