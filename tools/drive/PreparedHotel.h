#pragma once

#include <string>

#include "foundation/Namespaces.h"
#include "platform/core/Money.h"
#include "state/saves/ERoomState.h"
#include "state/tutorial/EFirstTutorialType.h"

namespace Orvanstead::Drive {

/// A later point to start from, for tests and benchmarks.
struct PreparedHotel {
    /// Unlocked, from 101 on. The player's level is just enough for the last of them.
    int rooms = 4;
    /// Locked, after those, within the row.
    int lockedRooms = 0;
    /// Player levels beyond that: each lets two more rooms be bought.
    int spareLevels = 0;
    /// 0 gives the three levels in turn.
    int roomLevel = 0;
    ERoomState roomState = ERoomState::Clean;
    /// The second machine and the restroom count only in a row of four rooms or more.
    int machines = 2;
    bool hasRestroom = true;
    int day = 5;
    int hour = 6;
    int lobbyTrash = 0;
    Money money;
    int energy = 0;
    EFirstTutorialType tutorial = EFirstTutorialType::Done;
    /// Entries of each save file for what the fields above do not say, such as `"level":1,"exp":99`. A key that is
    /// already there takes the later value.
    std::string progressEntries;
    std::string inventoryEntries;

    /// Puts its save files into the data folder. Call it before the game is started.
    void Write() const;
};

}
