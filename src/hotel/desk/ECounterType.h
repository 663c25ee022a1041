#pragma once

namespace Orvanstead {

/// What the player is asked to enter at the desk.
enum class ECounterType { None = -1, Cash, Card, RoomNumber };

}
