#pragma once

#include "content/screens/Kit.h"

/// A room's state looks the same on the monitor and in the cashier's list.
namespace Orvanstead::Content::RoomLooks {

struct Look {
    Color color;
    const char* icon;
    const char* caption;
};

inline constexpr Look READY{Color::Hex(0x479F58), "Icons/Key", "Ready"};
inline constexpr Look DIRTY{Color::Hex(0xC9822B), "Icons/Broom", "Dirty"};
inline constexpr Look OCCUPIED{Color::Hex(0x4E6FA8), "Icons/Bed", "Occupied"};
inline constexpr Look FOR_SALE{Color::Hex(0x7D8494), "Icons/Shop", "For sale"};
inline constexpr Look LOCKED{Color::Hex(0x636A7B), "Icons/Lock", "Locked"};

}
