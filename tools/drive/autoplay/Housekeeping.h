#pragma once

#include "drive/Driver.h"
#include "drive/autoplay/Tally.h"

namespace Orvanstead {
class Room;
}

namespace Orvanstead::Drive {

/// The autoplayer with brush and blower. Each chore is false when there was nothing to do.
class Housekeeping {
public:
    Housekeeping(Driver& driver, Tally& tally) : _driver(driver), _tally(tally) {}

    /// One round of a few rooms, whose tips it takes.
    bool CleanRooms();
    bool CleanLobby();

private:
    void CleanRoom(Room& room);
    /// The nearest first. Returns how many there were.
    int UseUp(const std::function<std::vector<Ref<Object>>()>& listThings);

    Driver& _driver;
    Tally& _tally;
};

}
