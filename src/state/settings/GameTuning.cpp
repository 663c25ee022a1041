/*
 * Fills a GameTuning from a settings asset, over defaults that are already in place. Load starts
 * from a default-constructed value, and the Read overloads keep a field's current value as the
 * fallback, so the asset may hold only some of the fields. The string keys must match the asset's
 * spelling, and the guide messages are paired with their keys by index.
 */
#include "state/settings/GameTuning.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/system/SettingsAssets.h"

namespace Orvanstead {
namespace {

/// In the order of `EGuideMessage`.
constexpr std::array<std::string_view, 15> GUIDE_KEYS{
    "_guideMessageInteractableObject",
    "_guideMessageFarObject",
    "_guideMessageTrashObject",
    "_guideMessagePriceTagObject",
    "_guideMessageRoomTipObject",
    "_guideMessageCounterDeskRoomNumber",
    "_guideUpgradeOrExpand",
    "_guideMessageRestroomCellChargeTissue",
    "_guideMessageVendingMachineChargeDrink",
    "_guideMessageRestroomExpand",
    "_guideMessageRestroomGetMoney",
    "_guideMessageVendingMachineGetMoney",
    "_guideMessagePickupItemInteractableObject",
    "_guideMessageTrashCanObject",
    "_guideMessageVendingMachineExpand",
};

void Read(const Json& json, float& value) { value = json.AsFloat(value); }
void Read(const Json& json, int& value) { value = json.AsInt(value); }
void Read(const Json& json, bool& value) { value = json.AsBool(value); }
void Read(const Json& json, std::string& value) { value = json.AsString(value); }
// A text that Parse turns down leaves the colour as it was.
void Read(const Json& json, Color& value) { value = Color::Parse(json.AsString()).value_or(value); }

// COUNT comes from the field, so one template serves the lists of two and of three paths, and
// entries beyond that count in the asset are not read.
template <std::size_t COUNT>
void Read(const Json& json, std::array<std::string, COUNT>& values) {
    for (std::size_t i = 0; i < COUNT; ++i) Read(json[i], values[i]);
}

}

GameTuning GameTuning::Load(std::string_view resourcePath) {
    GameTuning tuning;
    const std::optional<Json> found = SettingsAssets::Load(resourcePath);
    if (!found) {
        Log::Error(Format("The settings \"{0}\" are missing", resourcePath));
        // The caller gets the plain defaults, with empty sprite paths; the log entry is the only
        // sign of it.
        return tuning;
    }
    const Json& asset = *found;
    Read(asset["_maxRecognitionDistance"], tuning.maxRecognitionDistance);
    Read(asset["_maxInteractionDistance"], tuning.maxInteractionDistance);
    Read(asset["_interactableCloseColor"], tuning.interactableCloseColor);
    Read(asset["_interactableFarColor"], tuning.interactableFarColor);
    Read(asset["_defaultAimColor"], tuning.defaultAimColor);
    Read(asset["_availableCounterRoomColor"], tuning.availableCounterRoomColor);
    Read(asset["_notAvailableCounterRoomColor"], tuning.notAvailableCounterRoomColor);
    Read(asset["_dirtyRoomColor"], tuning.dirtyRoomColor);
    Read(asset["_initAvailableRoomCnt"], tuning.initAvailableRoomCnt);
    Read(asset["_dirtyRoomPriceRate"], tuning.dirtyRoomPriceRate);
    Read(asset["_taxRate"], tuning.taxRate);
    Read(asset["_expCheckIn"], tuning.expCheckIn);
    Read(asset["_expRoomClean"], tuning.expRoomClean);
    Read(asset["_expRoomExpand"], tuning.expRoomExpand);
    Read(asset["_expRoomUpgrade"], tuning.expRoomUpgrade);
    Read(asset["_isHotelGuestRoomReaction"], tuning.isHotelGuestRoomReaction);
    Read(asset["SPR_RoomLevelForUpgrades_Side"], tuning.SPR_RoomLevelForUpgrades_Side);
    Read(asset["SPR_RoomLevelForUpgrades_Front"], tuning.SPR_RoomLevelForUpgrades_Front);
    Read(asset["SPR_RoomUpgradable"], tuning.SPR_RoomUpgradable);
    Read(asset["SPR_RoomUpgradableDetails"], tuning.SPR_RoomUpgradableDetails);
    // Index 3 reads "_guideMessagePriceTagObject" into guideMessages[3], which GetGuideMessage
    // returns for PriceTag_InteractableObject. An entry inserted into the keys, the messages or
    // the enum alone would shift the pairs after it.
    for (std::size_t i = 0; i < GUIDE_KEYS.size(); ++i) Read(asset[GUIDE_KEYS[i]], tuning.guideMessages[i]);
    return tuning;
}

}
