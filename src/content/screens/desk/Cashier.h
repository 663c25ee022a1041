#pragma once

#include "content/screens/Kit.h"

namespace Orvanstead::Content {

/// How much of a tall screen's bottom the cashier takes.
inline constexpr float CASHIER_TOP = 416;

/// Like `Kit::ByShape`, but `tall` only while the screen has room for the cashier below the monitor.
Object& ByCashierShape(Object& object, const RectLayout& wide, const RectLayout& tall);

/// The popup with the room list, the till and the card keypad.
void RegisterCashier();

}
