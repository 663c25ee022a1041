#pragma once

/// The maker's pages on the social networks.
namespace Quillfern::inline Core::SNSLinker {

enum class ESNSType { Instagram, Youtube, TikTok };

/// The remote-configuration key that would switch the links off; this game has no remote configuration.
inline constexpr const char* KEY_ENABLED = "SNS_A_ON";

inline bool Enabled() { return true; }

/// False, with a warning, when no page is configured for the network.
bool TryOpenSNS(ESNSType type);

/// A visit earns nothing in this game.
inline int GetRewardAmount(ESNSType /*type*/) { return 0; }

}
