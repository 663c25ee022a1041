#pragma once

#include "hotel/guests/GuestManager.h"
#include "hotel/lobby/StaffManager.h"
#include "hotel/rooms/RoomManager.h"
#include "state/Main.h"

namespace Orvanstead::Content {

/// What the builders of the game scene hand each other. Each fills in what it makes; the managers that several of them
/// supply are made from these when all have run.
struct SceneParts {
    Main::Setup main;
    RoomManager::Setup rooms;
    GuestManager::Setup guests;
    StaffManager::Setup staff;
    /// The middle of the desk monitor's glass, which is `MONITOR_SIZE` metres large and read from its -z side. From the
    /// desk it is about 360 canvas units wide, and its own 320 units across.
    Ref<Object> monitorMount;

    static constexpr Vec2 MONITOR_SIZE{0.616F, 0.528F};
};

}
