/*
 * Answers questions about prices, limits, sprites and hint texts. The sprites and texts come from
 * the loaded GameTuning, which the getters reach through Tuning: it uses the instance that Init
 * registered, or defaults when there is none. OnCompleteGetMoney stands apart, as it pays money
 * into the inventory.
 */
#include "state/settings/GlobalGameSettings.h"

#include <algorithm>

#include "foundation/audio/AudioUtil.h"
#include "interface/currency/MoneyHUD.h"
#include "platform/render/Sprite.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/facades/Facade_Inventory.h"

namespace Orvanstead {
namespace {

Sprite SpriteOfLevel(const std::array<std::string, 3>& paths, int level) {
    // Levels count from 1 and paths from 0: level 2 takes paths[1], while level 0 is clamped to 1
    // and takes paths[0]. MAX_ROOM_LEVEL must not exceed the three paths.
    return Sprite::Load(paths[static_cast<std::size_t>(std::clamp(level, 1, GlobalGameSettings::MAX_ROOM_LEVEL) - 1)]);
}

Sprite SpriteOfTarget(const std::array<std::string, 2>& paths, int targetLevel) {
    // Any target but 2 takes the second path, 1 included.
    return Sprite::Load(targetLevel == 2 ? paths.front() : paths.back());
}

}

void GlobalGameSettings::Init() {
    // While one instance is registered, Init on another changes nothing.
    if (!_instance) _instance = this;
}

int GlobalGameSettings::CurrentHotelCleanlinessMaxExp() {
    // Level 1 needs just the initial amount, and level 3 two increments more.
    return HOTEL_TRASH_CLEAN_EXP_INIT_MAX +
           (Facade_GameProgress::HotelCleanlinessLevel() - 1) * HOTEL_TRASH_CLEAN_EXP_INCREASEMENT;
}

Money GlobalGameSettings::GetRoomMinPrice(int level) {
    if (level == 1) return RoomPriceMin_Lv1;
    return level == 2 ? RoomPriceMin_Lv2 : RoomPriceMin_Lv3;
}

Money GlobalGameSettings::GetRoomMaxPrice(int level) {
    if (level == 1) return RoomPriceMax_Lv1;
    return level == 2 ? RoomPriceMax_Lv2 : RoomPriceMax_Lv3;
}

GlobalGameSettings::PriceRange GlobalGameSettings::GetPriceRange(EUpgradeUnitType type, int roomLevel) {
    switch (type) {
    case EUpgradeUnitType::Restroom: return {RestroomPriceMin, RestroomPriceMax};
    case EUpgradeUnitType::VendingMachine_Can: return {VendingMachinePriceMin, VendingMachinePriceMax};
    default: return {GetRoomMinPrice(roomLevel), GetRoomMaxPrice(roomLevel)};
    }
}

Sprite GlobalGameSettings::GetRoomLevelForUpgrade_Side(int level) {
    return SpriteOfLevel(Tuning().SPR_RoomLevelForUpgrades_Side, level);
}

Sprite GlobalGameSettings::GetRoomLevelForUpgrade_Front(int level) {
    return SpriteOfLevel(Tuning().SPR_RoomLevelForUpgrades_Front, level);
}

Sprite GlobalGameSettings::GetRoomUpgradeable(int targetLevel) {
    return SpriteOfTarget(Tuning().SPR_RoomUpgradable, targetLevel);
}

Sprite GlobalGameSettings::GetRoomUpgradeableDetails(int targetLevel) {
    return SpriteOfTarget(Tuning().SPR_RoomUpgradableDetails, targetLevel);
}

const std::string& GlobalGameSettings::GetGuideMessage(EGuideMessage eMsg) {
    const auto& messages = Tuning().guideMessages;
    // A negative value wraps to a huge index when made unsigned, so the one comparison below
    // catches both ends.
    const auto index = static_cast<std::size_t>(eMsg);
    return index < messages.size() ? messages[index] : messages.front();
}

void GlobalGameSettings::OnCompleteGetMoney(Vec3 position, Money money) {
    MoneyHUD::SetSpreadPoint_World(position);
    Facade_Inventory::SetMoney(Facade_Inventory::Money() + money);
    AudioUtil::PlaySFX(AudioUtil::ESFXType::Paying_Success);
}

const GameTuning& GlobalGameSettings::Tuning() {
    // Static, so that a reference handed out by GetGuideMessage stays valid even without an
    // instance.
    static const GameTuning untouched;
    return _instance ? _instance->_tuning : untouched;
}

}
