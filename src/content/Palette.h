#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Color.h"

/// The colours that the hotel, its people and its screens are painted in.
namespace Orvanstead::Content::Palette {

inline constexpr Color CREAM = Color::Hex(0xF6EBD9);
inline constexpr Color WALNUT = Color::Hex(0x7A4E33);
inline constexpr Color TEAL = Color::Hex(0x2A8C86);
inline constexpr Color CORAL = Color::Hex(0xF0765A);
inline constexpr Color BRASS = Color::Hex(0xE3B04B);
inline constexpr Color NAVY = Color::Hex(0x24324A);
inline constexpr Color LEAF = Color::Hex(0x5DB56B);
inline constexpr Color ALARM = Color::Hex(0xE0463C);

}
