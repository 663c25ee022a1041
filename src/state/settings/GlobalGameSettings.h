#pragma once

#include <string>

#include "foundation/Namespaces.h"
#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/core/Money.h"
#include "platform/core/Ref.h"
#include "state/saves/EUpgradeUnitType.h"
#include "state/settings/EGuideMessage.h"
#include "state/settings/GameTuning.h"

namespace Platform {
class Sprite;
}

namespace Orvanstead {

/// The game's balance: constants, and the tuned values of the game scene's settings asset.
class GlobalGameSettings : public Tracked {
public:
    static constexpr int GAME_DAY_ENERGY_GAIN = 20;
    /// Guests stay overnight only when more rooms than this are unlocked.
    static constexpr int OVERNIGHT_STAY_AVAILABLE_ROOM_CNT_CONDITION = 4;
    static constexpr float OVERNIGHT_STAY_PRICE_RATE = 10;
    static constexpr float OVERNIGHT_STAY_SEC = 60;
    static constexpr float SHORT_STAY_SEC = 5;
    static constexpr int HotelOpenHour = 6;
    static constexpr int HotelCloseHour = 22;

    static constexpr int HOTEL_TRASH_MAX_CNT = 10;
    static constexpr float HOTEL_TRASH_SPAWN_INTERVAL_SEC = 60;
    static constexpr int HOTEL_TRASH_SPAWN_MIN_USERLEVEL = 2;
    static constexpr int HOTEL_TRASH_CLEAN_EXP = 1;
    static constexpr int HOTEL_TRASH_CLEAN_EXP_INIT_MAX = 100;
    static constexpr int HOTEL_TRASH_CLEAN_EXP_INCREASEMENT = 100;
    static constexpr Money HOTEL_TRASH_CLEAN_BONUS_MONEY = Money::Dollars(50);
    static constexpr int EXP_INIT_MAX = 100;
    static constexpr int EXP_INCREASEMENT = 50;

    static constexpr float RoomTipProbability_Lv1 = 0.4F;
    static constexpr float RoomTipProbability_Lv2 = 0.6F;
    static constexpr float RoomTipProbability_Lv3 = 1;
    static constexpr float RoomTipRate = 0.1F;
    static constexpr Money CleaningTrashBonusMoney = Money::Cents(10);
    static constexpr float UPGRADE_ROOM_PRICE_1ENERGY_PER_DOLLAR = 0.5F;
    static constexpr Money RoomPriceMin_Lv1 = Money::Dollars(10);
    static constexpr Money RoomPriceMax_Lv1 = Money::Dollars(15);
    static constexpr Money RoomPriceMin_Lv2 = Money::Dollars(25);
    static constexpr Money RoomPriceMax_Lv2 = Money::Dollars(40);
    static constexpr Money RoomPriceMin_Lv3 = Money::Dollars(60);
    static constexpr Money RoomPriceMax_Lv3 = Money::Dollars(80);
    /// Of one use of a restroom cell, and of one can.
    static constexpr Money RestroomPriceMin = Money::Dollars(1);
    static constexpr Money RestroomPriceMax = Money::Dollars(8);
    static constexpr Money VendingMachinePriceMin = Money::Dollars(1);
    static constexpr Money VendingMachinePriceMax = Money::Dollars(5);

    static constexpr int FIRST_ROOM_ID = 101;
    /// Far beyond what play or the cheats reach: a year of daily play comes to about 200 rooms, and a cheat's
    /// expansion stops at room 200. A row of thousands, as an edited file may hold, would take minutes to open and
    /// would run the navigation mesh out of tiles.
    static constexpr int MAX_ROOM_CNT = 1000;
    static constexpr int LAST_ROOM_ID = FIRST_ROOM_ID + MAX_ROOM_CNT - 1;
    static constexpr int MAX_ROOM_LEVEL = 3;
    static constexpr Money ROOM_EXPAND_PRICE_PER_LEVEL = Money::Dollars(30);
    /// Unlocking this room brings the restroom and the lounge.
    static constexpr int RESTROOM_ROOM_ID = 104;
    static constexpr int RESTROOM_ID = 1;
    static constexpr int LOBBY_VENDING_MACHINE_ID = 1;
    static constexpr int LOUNGE_VENDING_MACHINE_ID = 2;

    /// The height at which the player stands when the scene starts.
    static inline float PlayerHeight = 2.4F;

    explicit GlobalGameSettings(GameTuning tuning = {}) : _tuning(std::move(tuning)) {}

    /// False outside the game scene, where the values below are those of an untouched `GameTuning`.
    static Ref<GlobalGameSettings> Instance() { return _instance; }
    /// Becomes the instance, unless there is one.
    void Init();
    void Release() { _instance = {}; }

    static float MaxRecognitionDistance() { return Tuning().maxRecognitionDistance; }
    static float MaxInteractionDistance() { return Tuning().maxInteractionDistance; }
    static Color InteractableCloseColor() { return Tuning().interactableCloseColor; }
    static Color InteractableFarColor() { return Tuning().interactableFarColor; }
    static Color DefaultAimColor() { return Tuning().defaultAimColor; }
    static Color AvailableCounterRoomColor() { return Tuning().availableCounterRoomColor; }
    static Color NotAvailableCounterRoomColor() { return Tuning().notAvailableCounterRoomColor; }
    static Color DirtyRoomColor() { return Tuning().dirtyRoomColor; }
    static int InitAvailableRoomCnt() { return Tuning().initAvailableRoomCnt; }
    static float DirtyRoomPriceRate() { return Tuning().dirtyRoomPriceRate; }
    static float TaxRate() { return Tuning().taxRate; }
    static int ExpCheckIn() { return Tuning().expCheckIn; }
    static int ExpRoomClean() { return Tuning().expRoomClean; }
    static int ExpRoomExpand() { return Tuning().expRoomExpand; }
    static int ExpRoomUpgrade() { return Tuning().expRoomUpgrade; }
    static bool IsHotelGuestRoomReaction() { return Tuning().isHotelGuestRoomReaction; }

    static int CurrentHotelCleanlinessMaxExp();
    /// Rooms unlock in pairs, one pair to a player level.
    static constexpr int GetRoomUnlockConditionLevel(int roomID) { return (roomID - FIRST_ROOM_ID) / 2 + 1; }
    static constexpr Money GetRoomExpandPrice(int roomID) {
        return GetRoomUnlockConditionLevel(roomID) * ROOM_EXPAND_PRICE_PER_LEVEL;
    }
    static Money GetRoomMinPrice(int level);
    static Money GetRoomMaxPrice(int level);

    struct PriceRange {
        Money lowest;
        Money highest;
    };
    /// What the price popup offers: for a room, at its level.
    static PriceRange GetPriceRange(EUpgradeUnitType type, int roomLevel = 1);

    static Sprite GetRoomLevelForUpgrade_Side(int level);
    static Sprite GetRoomLevelForUpgrade_Front(int level);
    static Sprite GetRoomUpgradeable(int targetLevel);
    static Sprite GetRoomUpgradeableDetails(int targetLevel);
    static const std::string& GetGuideMessage(EGuideMessage eMsg);

    /// Money picked up at a point in the world, from where it flies into the counter.
    static void OnCompleteGetMoney(Vec3 position, Money money);

private:
    static const GameTuning& Tuning();

    static inline Ref<GlobalGameSettings> _instance;

    GameTuning _tuning;
};

}
