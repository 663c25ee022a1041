/*
 * Builds the text of two save files from the struct's fields, so that the game starts at a later
 * point. Values per room are written as nested maps from room id to value, with the locked rooms
 * following the unlocked ones without a gap. The caller's own entries are appended last, which
 * lets them override what was worked out here.
 */
#include "drive/PreparedHotel.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "foundation/files/FileSaveUtil.h"
#include "platform/core/Format.h"
#include "state/saves/SaveData_GameProgress.h"
#include "state/saves/SaveData_Inventory.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead::Drive {
namespace {

using Settings = GlobalGameSettings;

std::string Braced(const std::string& entries) { return "{" + entries + "}"; }

// The comma is added only when something follows, so that no entry ends in a stray one.
std::string Joined(const std::string& entries, const std::string& more) {
    return more.empty() ? entries : entries + "," + more;
}

// With a first id of 101 and the levels 1, 2 and 3, this gives `{101:1,102:2,103:3}`.
std::string ByRoom(int rooms, const auto& valueOf) {
    std::string entries;
    for (int i = 0; i < rooms; ++i)
        entries += Format("{0}{1}:{2}", i > 0 ? "," : "", Settings::FIRST_ROOM_ID + i, valueOf(i));
    return Braced(entries);
}

/// As much as a save holds, for a level beyond that.
int ExpToReach(int level) {
    // Each level costs a fixed amount more than the one before, so the sum is an arithmetic
    // series. Level 4 takes 3 steps: three times the initial cost plus 0 + 1 + 2 increases. The
    // product of two neighbouring numbers is even, so halving it loses nothing, and 64 bits hold
    // the sum until it is capped.
    const std::int64_t steps = level - 1;
    const std::int64_t exp = steps * Settings::EXP_INIT_MAX + steps * (steps - 1) / 2 * Settings::EXP_INCREASEMENT;
    return static_cast<int>(std::min<std::int64_t>(exp, std::numeric_limits<int>::max()));
}

}

void PreparedHotel::Write() const {
    const int lastRoom = Settings::FIRST_ROOM_ID + rooms - 1;
    const int row = rooms + lockedRooms;
    const int level = Settings::GetRoomUnlockConditionLevel(lastRoom) + spareLevels;
    // Locked rooms count too: the length of the row decides, not what has been unlocked.
    const bool hasLounge = lastRoom + lockedRooms >= Settings::RESTROOM_ROOM_ID;
    const auto levelOf = [this](int i) {
        // A locked room is at level 1, whatever `roomLevel` says.
        if (i >= rooms) return 1;
        return roomLevel > 0 ? roomLevel : i % Settings::MAX_ROOM_LEVEL + 1;
    };
    // The least price for each room's level, written both as its price and as its maximum price.
    const std::string prices = ByRoom(row, [&](int i) { return Settings::GetRoomMinPrice(levelOf(i)); });

    const std::string progress =
        Format("level:{0},exp:{1},first_tutorial:{2},", level, ExpToReach(level), static_cast<int>(tutorial)) +
        Format("game_day:{0},game_minute:{1},hotel_trash_cnt:{2},", day, hour * 60, lobbyTrash) +
        Format("max_restroom_id:{0},max_vending_machine_id:{1},", hasRestroom && hasLounge ? 1 : 0,
               hasLounge ? machines : std::min(machines, 1)) +
        Format("room_max:{0},room_level:{1},room_price:{2},room_maxprice:{2},", lastRoom + lockedRooms,
               ByRoom(row, levelOf), prices) +
        "room_state:" +
        ByRoom(row, [this](int i) { return static_cast<int>(i < rooms ? roomState : ERoomState::Locked); });
    const std::string inventory = Format("money:{0},energy:{1}", money, energy);
    FileSaveUtil::Save(SaveData_GameProgress::FILE_NAME, Braced(Joined(progress, progressEntries)));
    FileSaveUtil::Save(SaveData_Inventory::FILE_NAME, Braced(Joined(inventory, inventoryEntries)));
}

}
