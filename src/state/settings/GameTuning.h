#pragma once

#include <array>
#include <string>
#include <string_view>

#include "foundation/Namespaces.h"
#include "platform/core/Color.h"

namespace Orvanstead {

/// The values of a settings asset. The game reads them through `GlobalGameSettings`.
struct GameTuning {
    static constexpr std::string_view RESOURCE_PATH = "Orvanstead/GlobalGameSettings";

    /// What the asset leaves out keeps its default.
    static GameTuning Load(std::string_view resourcePath = RESOURCE_PATH);

    float maxRecognitionDistance = 10;
    float maxInteractionDistance = 10;
    Color interactableCloseColor = Color::Hex(0xFFEB04);
    Color interactableFarColor;
    Color defaultAimColor;
    Color availableCounterRoomColor;
    Color notAvailableCounterRoomColor;
    Color dirtyRoomColor;
    int initAvailableRoomCnt = 1;
    float dirtyRoomPriceRate = 0.4F;
    float taxRate = 0.1F;
    int expCheckIn = 5;
    int expRoomClean = 5;
    int expRoomExpand = 15;
    int expRoomUpgrade = 30;
    bool isHotelGuestRoomReaction = false;

    /// Sprite paths, for the levels 1 to 3.
    std::array<std::string, 3> SPR_RoomLevelForUpgrades_Side;
    std::array<std::string, 3> SPR_RoomLevelForUpgrades_Front;
    /// Sprite paths, for the target levels 2 and 3.
    std::array<std::string, 2> SPR_RoomUpgradable;
    std::array<std::string, 2> SPR_RoomUpgradableDetails;

    /// In the order of `EGuideMessage`.
    std::array<std::string, 15> guideMessages{
        "Tap to interact",
        "Move closer to the item",
        "Tap the item to clean up",
        "Tap to set price",
        "Tap to collect tip",
        "Check the screen and enter the room number",
        "Tap to upgrade or expand hotel",
        "Tap to charge tissue",
        "Tap to charge drink",
        "Tap to expand restroom",
        "Tap to get money",
        "Tap to get money",
        "Tap to pickup item",
        "Tap to throw trash",
        "Tap to expand vending machine",
    };
};

}
