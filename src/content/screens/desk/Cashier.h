#pragma once

namespace Orvanstead::Content {

/// The popup with the room list, the till and the card keypad.
void RegisterCashier();

}
