#include "play/PlayTest.h"

#include <algorithm>

#include "state/facades/Facade_GameProgress.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead::Drive {

float HotelWorth() {
    using Progress = Facade_GameProgress;
    using Settings = GlobalGameSettings;
    constexpr float UPGRADES[] = {0, 50, 150};
    constexpr float MACHINES[] = {0, 100, 300};
    float worth = MACHINES[Progress::MaxVendingMachineID()] + (Progress::MaxRestroomID() > 0 ? 50 : 0);
    for (int id = Settings::FIRST_ROOM_ID; id <= Progress::MaxRoomID(); ++id) {
        if (Progress::GetRoomState(id) == ERoomState::Locked) continue;
        worth += UPGRADES[Progress::GetRoomLevel(id) - 1];
        if (id != Settings::FIRST_ROOM_ID) worth += Settings::GetRoomExpandPrice(id);
    }
    return worth;
}

Ref<Object> FindNamed(std::string_view className, std::initializer_list<std::string_view> names) {
    for (const Ref<Object>& object : Sight::FindByClass(className)) {
        if (std::ranges::count(names, object->Name()) > 0) return object;
    }
    return {};
}

}
