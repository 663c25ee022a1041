/*
 * Reads the build's settings out of one JSON object, which `singleton` loads on first use and then
 * keeps. Nearly all accessors go through it, and those for ad ids add a platform suffix to the
 * field name. SLACK and FIREBASE_URL also draw on `Endpoints`, which is loaded again at each call.
 */
#include "foundation/settings/BuildSetting.h"

#include "foundation/Namespaces.h"
#include "foundation/settings/Endpoints.h"
#include "platform/render/Sprite.h"
#include "platform/system/Device.h"
#include "platform/system/SettingsAssets.h"

namespace Quillfern::inline BuildTools::BuildSetting {
namespace {

/// Null until loaded.
Json instance;

// "_banner" is read as "_banner_aos" on Android and as "_banner_ios" on any other platform.
const Json& ForThisPlatform(const std::string& field) {
    return singleton()[field + (Device::Current().platform == RuntimePlatform::Android ? "_aos" : "_ios")];
}

}

const Json& singleton() {
    // A failed load leaves `instance` null, so the next call tries again before it throws. Nothing
    // locks this, so the first read must be over before other threads call in.
    if (instance.IsNull()) instance = SettingsAssets::Load(RESOURCE_PATH).value_or(Json());
    if (instance.IsNull()) throw std::runtime_error(std::string("The settings '") + RESOURCE_PATH + "' are missing.");
    return instance;
}

bool IS_DEV() { return singleton()["_dev"].AsBool(); }

bool IS_DeployAll() { return singleton()["_isDeployAll"].AsBool(); }

Sprite PartnerLogo() {
    const std::string path = singleton()["_partnerLogo"].AsString();
    return path.empty() ? Sprite() : Sprite::Load(path);
}

std::string SLACK() {
    std::string channel = singleton()["_slack"].AsString();
    // The build's own channel wins, and `Endpoints` is then not loaded at all.
    if (!channel.empty()) return channel;
    const Endpoints endpoints = Endpoints::Load();
    return IS_DeployAll() ? endpoints.deployAllChannel : endpoints.developerChannel;
}

std::string FIREBASE_URL() {
    const std::string database = Endpoints::Load().database;
    // Without this test an unset database would give the bare text "/statics", which a caller
    // checking for empty would take for an address.
    return database.empty() ? "" : database + "/statics";
}

std::string CODE() { return singleton()["_code"].AsString(); }

std::string DEVELOPER_ID() { return singleton()["_developerId"].AsString(); }

std::string ADJUST_KEY() { return singleton()["_adjust"].AsString(); }

std::string ADJUST_SECRET() { return singleton()["_adjust_secret"].AsString(); }

std::string APPLE_STORE_ID() { return singleton()["_apple_store_id"].AsString(); }

std::vector<std::string> EX_DEVELOPER_IDS() { return singleton()["_exDeveloperIds"].AsStrings(); }

std::string REWARDED_AD_ID() { return ForThisPlatform("_rewardedVideo").AsString(); }

std::string INTERSTITIAL_AD_ID() { return ForThisPlatform("_interstitial").AsString(); }

std::string BANNER_AD_ID() { return ForThisPlatform("_banner").AsString(); }

std::string MREC_AD_ID() { return ForThisPlatform("_mrec").AsString(); }

std::string APPOPEN_AD_ID() { return ForThisPlatform("_appopen_ads").AsString(); }

std::string MAX_APPOPEN_AD_ID() { return ForThisPlatform("_max_appopen_ads").AsString(); }

std::vector<std::string> BIDFLOOR_INTERSTITIAL_AD_IDS() {
    return ForThisPlatform("_bidfloor_interstitial").AsStrings();
}

std::vector<std::string> BIDFLOOR_REWARD_AD_IDS() { return ForThisPlatform("_bidfloor_reward").AsStrings(); }

// Reads `instance` itself, so unlike the accessors above it does not throw when the asset is
// missing.
bool IS_ON_DEBUGLOG_AT_RELEASEMODE() { return instance["_isOnDebugLogAtReleaseMode"].AsBool(); }

std::string BundleId() { return instance["_bundleId"].AsString(); }

}
