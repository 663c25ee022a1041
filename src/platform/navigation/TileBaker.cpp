/*
 * Turns the boxes around one tile into the bytes of a Detour tile. `Bake` paints them into a field
 * of cells with Recast, keeps the cells a walker can stand on, cuts those into polygons and packs
 * them; a stage that fails or finds no ground leaves an empty result. The field reaches past the
 * tile by a border, and `TilesTouchedBy` widens a box by slightly more, so a box is listed for the
 * tiles whose field it can enter.
 */
#include "platform/navigation/TileBaker.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Platform::TileBaker {
namespace {

constexpr float CELL = 0.1F;
constexpr float CELL_HEIGHT = 0.01F;
constexpr float LOWEST = -4;
constexpr float HIGHEST = 12;

// In cells. Walkers keep 0.3 m from walls, which leaves a lane through a door of 0.9 m.
constexpr int WALKER_RADIUS = 3;
// Counted in cells of height, unlike the radius: 170 make 1.7 m, and a climb of 20 makes 0.2 m.
constexpr int WALKER_HEIGHT = 170;
constexpr int WALKER_CLIMB = 20;
// Wider than the radius, because erosion also eats inwards from the rim of the field and must not
// reach the tile itself.
constexpr int BORDER = WALKER_RADIUS + 3;
// 8.05 / 0.1 is cut to 80 cells, and 6 on either side make 92. The added half cell keeps a
// quotient just under 80 from becoming 79.
constexpr int FIELD_SIZE = static_cast<int>((TILE_SIZE + CELL / 2) / CELL) + 2 * BORDER;
constexpr int SMALLEST_ISLAND = 16;
constexpr int MERGED_REGION = 400;
constexpr float MAX_EDGE_ERROR = 1.1F;

/// A box's outline on the ground, in metres.
struct Footprint {
    float x, z, halfX, halfZ, axisX, axisZ;

    Footprint(const NavBox& box, float margin)
        : x(box.x * NavBox::UNIT),
          z(box.z * NavBox::UNIT),
          halfX(box.halfX * NavBox::UNIT + margin),
          halfZ(box.halfZ * NavBox::UNIT + margin),
          axisX(box.axisX * NavBox::UNIT),
          axisZ(box.axisZ * NavBox::UNIT) {}

    // Half the width of the unturned rectangle around the box. With axis (0.6, 0.8) and halves 1
    // and 0.5, that is 0.6 + 0.4 = 1 along x and 0.8 + 0.3 = 1.1 along z.
    float ReachX() const { return std::abs(axisX) * halfX + std::abs(axisZ) * halfZ; }
    float ReachZ() const { return std::abs(axisZ) * halfX + std::abs(axisX) * halfZ; }

    bool Contains(float pointX, float pointZ) const {
        const float dx = pointX - x;
        const float dz = pointZ - z;
        return std::abs(dx * axisX + dz * axisZ) <= halfX && std::abs(dz * axisX - dx * axisZ) <= halfZ;
    }
};

// Rounds down below zero too: -0.1 m lies in tile -1, where a bare cast would give 0.
int FloorDivide(float length, float unit) { return static_cast<int>(std::floor(length / unit)); }

unsigned short Level(int height) {
    const float clamped = std::clamp(height * NavBox::UNIT, LOWEST, HIGHEST);
    return static_cast<unsigned short>(std::lround((clamped - LOWEST) / CELL_HEIGHT));
}

/// Filled, where triangles would leave a hollow with an island of floor inside every large obstacle.
void Fill(rcContext& context, rcHeightfield& field, const NavBox& box) {
    // An obstacle takes every cell it reaches into, so that no thin wall slips between two centres.
    const Footprint print(box, box.isObstacle ? CELL * 0.51F : CELL * 0.05F);
    // Keeps the indices inside the field when a box reaches beyond it. Edge cells that the box
    // does not cover still drop out at the `Contains` test.
    const auto cell = [](float offset) { return std::clamp(FloorDivide(offset, CELL), 0, FIELD_SIZE - 1); };
    const float x0 = field.bmin[0];
    const float z0 = field.bmin[2];
    const int lastX = cell(print.x + print.ReachX() - x0);
    const int lastZ = cell(print.z + print.ReachZ() - z0);
    const unsigned short bottom = Level(box.bottom);
    const unsigned short top = Level(box.top);
    const unsigned char area = box.isObstacle ? RC_NULL_AREA : RC_WALKABLE_AREA;

    for (int z = cell(print.z - print.ReachZ() - z0); z <= lastZ; ++z) {
        for (int x = cell(print.x - print.ReachX() - x0); x <= lastX; ++x) {
            if (!print.Contains(x0 + (x + 0.5F) * CELL, z0 + (z + 0.5F) * CELL)) continue;
            rcAddSpan(&context, field, x, z, bottom, top, area, 1);
        }
    }
}

bool FindGround(rcContext& context, TileCoord tile, const std::vector<NavBox>& boxes, rcCompactHeightfield& ground) {
    const float low[] = {tile.x * TILE_SIZE - BORDER * CELL, LOWEST, tile.z * TILE_SIZE - BORDER * CELL};
    const float high[] = {low[0] + FIELD_SIZE * CELL, HIGHEST, low[2] + FIELD_SIZE * CELL};
    rcHeightfield field;
    if (!rcCreateHeightfield(&context, field, FIELD_SIZE, FIELD_SIZE, low, high, CELL, CELL_HEIGHT)) return false;

    // Floors have to come first. Where spans merge, Recast keeps the walkable area if the span
    // already there is the taller, so a floor laid into a taller obstacle would make the
    // obstacle's top walkable.
    for (const NavBox& box : boxes) Fill(context, field, box);
    rcFilterLowHangingWalkableObstacles(&context, WALKER_CLIMB / 4, field);
    // Runs after the other filter, so that spans which that one has just made walkable must have
    // headroom as well.
    rcFilterWalkableLowHeightSpans(&context, WALKER_HEIGHT, field);
    return rcBuildCompactHeightfield(&context, WALKER_HEIGHT, WALKER_CLIMB, field, ground) &&
           rcErodeWalkableArea(&context, WALKER_RADIUS, ground);
}

bool CutIntoPolygons(rcContext& context, rcCompactHeightfield& ground, rcPolyMesh& mesh) {
    const std::unique_ptr<rcContourSet, decltype(&rcFreeContourSet)> contours(rcAllocContourSet(), rcFreeContourSet);
    // Each step reads what the one before it wrote. Having no contours or no polygons counts as
    // failure, which is how a tile without ground ends up empty.
    return rcBuildDistanceField(&context, ground) &&
           rcBuildRegions(&context, ground, BORDER, SMALLEST_ISLAND, MERGED_REGION) &&
           rcBuildContours(&context, ground, MAX_EDGE_ERROR, 0, *contours) && contours->nconts > 0 &&
           rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, mesh) && mesh.npolys > 0;
}

std::vector<unsigned char> Pack(TileCoord tile, const rcPolyMesh& mesh) {
    // Detour's query filter rejects a polygon that has no flag set, so each gets one.
    const std::vector<unsigned short> allWalkable(mesh.npolys, 1);
    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyFlags = allWalkable.data();
    params.polyAreas = mesh.areas;
    params.polyCount = mesh.npolys;
    params.nvp = mesh.nvp;
    params.tileX = tile.x;
    params.tileY = tile.z;
    // Recast has already taken the border off these bounds: for tile (1, 0) they run from 8 to 16
    // along x.
    std::copy_n(mesh.bmin, 3, params.bmin);
    std::copy_n(mesh.bmax, 3, params.bmax);
    params.walkableHeight = WALKER_HEIGHT * CELL_HEIGHT;
    params.walkableRadius = WALKER_RADIUS * CELL;
    params.walkableClimb = WALKER_CLIMB * CELL_HEIGHT;
    params.cs = CELL;
    params.ch = CELL_HEIGHT;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return {};
    std::vector<unsigned char> packed(data, data + size);
    dtFree(data);
    return packed;
}

}

std::vector<TileCoord> TilesTouchedBy(const NavBox& box) {
    // 0.7 m: the 0.6 m border and one cell for the margin that `Fill` adds. An unturned box from
    // 6.5 to 7.5 along x thus reaches 8.2 and touches tiles 0 and 1.
    const Footprint print(box, (BORDER + 1) * CELL);
    const int lastX = FloorDivide(print.x + print.ReachX(), TILE_SIZE);
    const int lastZ = FloorDivide(print.z + print.ReachZ(), TILE_SIZE);
    std::vector<TileCoord> tiles;
    for (int x = FloorDivide(print.x - print.ReachX(), TILE_SIZE); x <= lastX; ++x) {
        for (int z = FloorDivide(print.z - print.ReachZ(), TILE_SIZE); z <= lastZ; ++z) tiles.push_back({x, z});
    }
    return tiles;
}

std::vector<unsigned char> Bake(TileCoord tile, const std::vector<NavBox>& boxes) {
    // In sorted boxes an obstacle at the front means that there is no floor at all.
    if (boxes.empty() || boxes.front().isObstacle) return {};

    rcContext context(false);
    const std::unique_ptr<rcCompactHeightfield, decltype(&rcFreeCompactHeightfield)> ground(rcAllocCompactHeightfield(),
                                                                                            rcFreeCompactHeightfield);
    const std::unique_ptr<rcPolyMesh, decltype(&rcFreePolyMesh)> mesh(rcAllocPolyMesh(), rcFreePolyMesh);
    if (!FindGround(context, tile, boxes, *ground) || !CutIntoPolygons(context, *ground, *mesh)) return {};
    return Pack(tile, *mesh);
}

}
