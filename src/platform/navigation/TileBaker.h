#pragma once

#include <compare>
#include <vector>

namespace Platform {

/// An upright box in the world that the navigation mesh is baked from. Lengths are whole millimetres,
/// so that a box which is built again compares equal.
struct NavBox {
    static constexpr float UNIT = 0.001F;

    bool isObstacle = false;
    int x = 0;
    int z = 0;
    int halfX = 0;
    int halfZ = 0;
    int bottom = 0;
    int top = 0;
    /// The box's own x axis on the ground, in thousandths.
    int axisX = 0;
    int axisZ = 0;

    auto operator<=>(const NavBox&) const = default;
};

struct TileCoord {
    int x = 0;
    int z = 0;

    auto operator<=>(const TileCoord&) const = default;
};

/// Turns boxes into tiles of the navigation mesh.
namespace TileBaker {

constexpr float TILE_SIZE = 8;

/// The tiles whose shape depends on the box.
std::vector<TileCoord> TilesTouchedBy(const NavBox& box);

/// The tile as Detour stores it; empty when nobody can stand in it. `boxes` must be sorted, which puts
/// the floors first.
std::vector<unsigned char> Bake(TileCoord tile, const std::vector<NavBox>& boxes);

}
}
