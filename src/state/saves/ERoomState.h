#pragma once

namespace Orvanstead {

/// The numbers are stored in the save file.
enum class ERoomState { Clean = 0, Dirty = 1, Occupied = 2, Locked = 3 };

}
