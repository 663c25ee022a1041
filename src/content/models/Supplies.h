#pragma once

#include <array>

#include "content/models/Materials.h"

/// What the storage room holds. A `flavour` is 0, 1 or 2, for `Can1`, `Can2` and `Can3`.
namespace Orvanstead::Content {

/// Each is told by its name and its emblem as well as by its colour.
struct Flavour {
    const char* name;
    Color color;
};
inline constexpr std::array<Flavour, 3> FLAVOURS{
    {{"COLA", Color::Hex(0xE5483C)}, {"LEMON", Color::Hex(0xF7BE1E)}, {"SODA", Color::Hex(0x2F8FE0)}}};

inline constexpr float CAN_HEIGHT = 0.14F;
inline constexpr float CAN_RADIUS = 0.042F;
inline constexpr Vec3 CAN_BOX_SIZE{0.3F, 0.1F, 0.21F};
inline constexpr float ROLL_HEIGHT = 0.12F;
inline constexpr float ROLL_RADIUS = 0.06F;
inline constexpr Vec3 BASKET_SIZE{0.29F, 0.07F, 0.26F};
inline constexpr int ROLLS_IN_BASKET = 4;

/// A star, a lemon or a drop on a white disc, flat round its origin.
Mesh::Recipe FlavourBadge(int flavour, float radius);
Mesh::Recipe DrinkCan(int flavour);
/// An open tray for six cans.
Mesh::Recipe CanBox(int flavour);
/// Where the can of that number, 0 to 5, stands in its box.
Vec3 PlaceInBox(int can);
Mesh::Recipe FullCanBox(int flavour);
/// Taped shut, 0.46 m wide and 0.32 m high.
Mesh::Recipe CanCarton(int flavour);
void PaperRoll(MeshBuilder& b);
void PaperBasket(MeshBuilder& b);
Vec3 PlaceInBasket(int roll);

}
