#pragma once

#include "content/screens/Kit.h"

namespace Orvanstead {
class CashierCounter;
}

/// The three panels of the cashier popup. Each fills the object it is given, which is upright on a wide screen and lies
/// on its side on a tall one.
namespace Orvanstead::Content::CashierPanels {

inline constexpr float PADDING = 14;

CashierCounter& RoomList(Object& panel);
CashierCounter& Till(Object& panel);
CashierCounter& Keypad(Object& panel);

}
