#pragma once

#include <array>

#include "foundation/Namespaces.h"
#include "platform/core/Color.h"

namespace Orvanstead::ColorUtils {

inline constexpr std::array RainbowColors{Color::Hex(0xFF0000), Color::Hex(0xFFA500), Color::Hex(0xFFFF00),
                                          Color::Hex(0x00FF00), Color::Hex(0x0000FF), Color::Hex(0x4B0082),
                                          Color::Hex(0xEE82EE)};

/// From red at 0 to violet at 1.
Color LerpRainbow(float progress);
/// Reads the first six digits, skipping every "#". Throws `std::invalid_argument` when there are no such.
Color HexToColor(std::string hex, float alpha);
Color GetRandomColor();

}
