#pragma once

#include "content/Palette.h"
#include "platform/render/MeshBuilder.h"

/// Models stand on their origin and face -z. What hangs on a wall has its origin on the wall's surface, and what hangs
/// from a ceiling has it there. A model with options is a function that returns its recipe:
///
///     b.Place(FloorLamp, {2, 0, 1}).Place(Sofa(TEAL), {0, 0, 3}, Facing::WEST);
namespace Orvanstead::Content {

using namespace Palette;

inline constexpr Color IVORY = Color::Hex(0xFFF9EE);
inline constexpr Color SAND = Color::Hex(0xE6CFA6);
inline constexpr Color OAK = Color::Hex(0xC8955C);
inline constexpr Color DARK_WOOD = Color::Hex(0x553423);
inline constexpr Color TERRACOTTA = Color::Hex(0xCE6F48);
inline constexpr Color WINE = Color::Hex(0xAE4040);
inline constexpr Color MUSTARD = Color::Hex(0xEDB545);
inline constexpr Color SKY_BLUE = Color::Hex(0x8FCBEA);
inline constexpr Color DEEP_LEAF = Color::Hex(0x2F7D4F);
inline constexpr Color IRON = Color::Hex(0x333B48);
inline constexpr Color STEEL = Color::Hex(0xB9C2CB);
inline constexpr Color LAMPLIGHT = Color::Hex(0xFFEBB8);
inline constexpr Color GLASS = Color::Hex(0xCFEAF2, 0.22F);
/// The gold of the hotel's name and of the stars round it.
inline constexpr Color GILT = Color::Hex(0xFFD97E);

/// The yaw that turns a model's front that way. North is +z.
namespace Facing {
inline constexpr float SOUTH = 0;
inline constexpr float WEST = 90;
inline constexpr float NORTH = 180;
inline constexpr float EAST = -90;
}

/// Darker toward the foot, which gives a flat colour some body.
inline Paint Shaded(Color color) { return Paint::Fade(color.Shaded(0.8F), color.Shaded(1.05F)); }
/// The ceilings of the lobby, the corridor and the rooms off it, which are lit from below.
inline Paint LitStucco() { return Paint::Glow(Color::Hex(0xFBEBCD), 0.6F); }

}
