#pragma once

#include <string>

namespace Quillfern::inline BuildTools {

/// Every address that the game can reach out to, from the settings asset "Quillfern/Endpoints". All ship empty, and
/// an empty one is never used. Service addresses have no closing slash.
struct Endpoints {
    static constexpr const char* RESOURCE_PATH = "Quillfern/Endpoints";

    std::string geolocation;
    std::string database;
    std::string chat;
    std::string developerChannel;
    std::string deployAllChannel;
    std::string supportAddress;
    std::string instagram;
    std::string youtube;
    std::string tikTok;

    static Endpoints Load();
};

}
