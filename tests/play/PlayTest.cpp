/*
 * Adds up what the hotel's rooms and facilities cost in the shop, and looks up active objects by
 * class and name.
 */
#include "play/PlayTest.h"

#include <algorithm>

#include "state/facades/Facade_GameProgress.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead::Drive {

Money HotelWorth() {
    using Progress = Facade_GameProgress;
    using Settings = GlobalGameSettings;
    constexpr Money UPGRADES[] = {Money(), Money::Dollars(50), Money::Dollars(150)};
    constexpr Money MACHINES[] = {Money(), Money::Dollars(100), Money::Dollars(300)};
    Money worth = MACHINES[Progress::MaxVendingMachineID()] + Money::Dollars(Progress::MaxRestroomID() > 0 ? 50 : 0);
    for (int id = Settings::FIRST_ROOM_ID; id <= Progress::MaxRoomID(); ++id) {
        if (Progress::GetRoomState(id) == ERoomState::Locked) continue;
        // The table holds totals, not steps: a room at level 3 adds $150 for both upgrades
        // together, and its own price comes on top unless it is the first room.
        worth += UPGRADES[Progress::GetRoomLevel(id) - 1];
        if (id != Settings::FIRST_ROOM_ID) worth += Settings::GetRoomExpandPrice(id);
    }
    return worth;
}

Ref<Object> FindNamed(std::string_view className, std::initializer_list<std::string_view> names) {
    for (const Ref<Object>& object : Sight::FindByClass(className)) {
        if (std::ranges::count(names, object->Name()) > 0) return object;
    }
    // An empty reference means that no name matched.
    return {};
}

}
