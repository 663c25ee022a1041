#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Platform {
class Json;
class Sprite;
}

/// The build's configuration, from the settings asset "Quillfern/BuildSetting". The first read loads it, and throws
/// if it is missing; after that any thread may read.
namespace Quillfern::inline BuildTools::BuildSetting {

inline constexpr const char* RESOURCE_PATH = "Quillfern/BuildSetting";

const Platform::Json& singleton();

bool IS_DEV();
/// A build handed out for testing at large.
bool IS_DeployAll();
/// Empty in a build that shows only the maker's logo.
Platform::Sprite PartnerLogo();

std::string CODE();
/// The chat channel for error reports: the build's own, or else the default for its kind.
std::string SLACK();
std::string DEVELOPER_ID();
std::vector<std::string> EX_DEVELOPER_IDS();

std::string ADJUST_KEY();
std::string ADJUST_SECRET();
std::string APPLE_STORE_ID();

std::string REWARDED_AD_ID();
std::string INTERSTITIAL_AD_ID();
std::string BANNER_AD_ID();
std::string MREC_AD_ID();
std::string APPOPEN_AD_ID();
std::string MAX_APPOPEN_AD_ID();
std::vector<std::string> BIDFLOOR_INTERSTITIAL_AD_IDS();
std::vector<std::string> BIDFLOOR_REWARD_AD_IDS();

/// Empty while no database is configured.
std::string FIREBASE_URL();

/// These two never load the asset: until something else has, they are false and empty.
bool IS_ON_DEBUGLOG_AT_RELEASEMODE();
std::string BundleId();

}
