/*
 * Keeps a Detour mesh in step with a changing set of boxes and plans routes across it. `Add` and
 * `Remove` only note boxes and mark tiles; queries see the difference after `Refresh`, which bakes
 * the marked tiles whose boxes differ, or takes them from the cache, and raises the version.
 * `Plan` snaps both ends to the mesh, searches for a corridor of polygons and pulls it straight,
 * using `Corners` and `Shortcut` in turn.
 */
#include "platform/navigation/TiledMesh.h"

#include <recastnavigation/DetourPathCorridor.h>

#include <algorithm>
#include <array>
#include <utility>

#include "platform/core/Log.h"

namespace Platform {
namespace {

// Detour numbers tiles and their polygons with 22 bits in all.
constexpr int MAX_TILES = 1 << 12;
constexpr int MAX_POLYGONS_PER_TILE = 1 << 10;
constexpr int MAX_SEARCH_NODES = 8192;
constexpr int MAX_CORNERS = 128;
constexpr int CORNERS_LOOKED_AT = 5;
constexpr float CORNER_MARGIN = 0.001F;
constexpr std::size_t MAX_CACHED_TILES = 1024;
constexpr std::array SEARCH_RADII = {0.5F, 2.0F, 8.0F, 32.0F};

}

TiledMesh& TiledMesh::Instance() {
    // Never destroyed: sources may still leave it while the process ends.
    static auto& instance = *new TiledMesh;
    return instance;
}

TiledMesh::TiledMesh() {
    // The origin and tile size must agree with the baker, which places tile (x, z) at x and z
    // times `TILE_SIZE`.
    const dtNavMeshParams params{
        {0, 0, 0}, TileBaker::TILE_SIZE, TileBaker::TILE_SIZE, MAX_TILES, MAX_POLYGONS_PER_TILE};
    _mesh.init(&params);
    _query.init(&_mesh, MAX_SEARCH_NODES);
}

void TiledMesh::Add(const NavBox& box) {
    for (const TileCoord coord : TileBaker::TilesTouchedBy(box)) {
        _tiles[coord].boxes.insert(box);
        _changed.insert(coord);
    }
}

void TiledMesh::Remove(const NavBox& box) {
    for (const TileCoord coord : TileBaker::TilesTouchedBy(box)) {
        // Takes out a single copy, where `erase` would drop all equal ones. Two sources may have
        // added the same box, and the other's must stay.
        _tiles[coord].boxes.extract(box);
        _changed.insert(coord);
    }
}

void TiledMesh::Refresh() {
    for (const TileCoord coord : _changed) {
        Tile& tile = _tiles[coord];
        // The multiset hands the boxes over sorted, as `Bake` requires, and so their order of
        // arrival cannot make two equal sets look different.
        std::vector<NavBox> boxes(tile.boxes.begin(), tile.boxes.end());
        // A box that was removed and added again in between leaves the tile, the version and
        // planned routes as they were.
        if (boxes == tile.bakedFrom) continue;
        tile.bakedFrom = std::move(boxes);
        Replace(coord, tile);
    }
    _changed.clear();
}

void TiledMesh::Replace(TileCoord coord, Tile& tile) {
    ++_version;
    // Has to happen before `data` is overwritten, since Detour still works in that memory.
    if (const dtTileRef old = _mesh.getTileRefAt(coord.x, coord.z, 0)) _mesh.removeTile(old, nullptr, nullptr);
    // A copy, because Detour writes its links into the tile's memory and the cached bytes must
    // stay as they were baked.
    tile.data = Baked(coord, tile.bakedFrom);
    if (tile.data.empty()) return;
    if (dtStatusFailed(_mesh.addTile(tile.data.data(), static_cast<int>(tile.data.size()), 0, 0, nullptr))) {
        Log::Error("The navigation mesh has no room for another tile");
    }
}

const std::vector<unsigned char>& TiledMesh::Baked(TileCoord coord, const std::vector<NavBox>& boxes) {
    // Cleared before the insertion, so that the reference returned below stays valid until the
    // next call.
    if (_cache.size() >= MAX_CACHED_TILES) _cache.clear();
    const auto [entry, isNew] = _cache.try_emplace({coord, boxes});
    if (isNew) {
        entry->second = TileBaker::Bake(coord, boxes);
        // Empty results are cached too but not counted.
        _bakeCount += !entry->second.empty();
    }
    return entry->second;
}

std::optional<TiledMesh::Spot> TiledMesh::Nearest(Vec3 point) const {
    Spot spot;
    // The search box widens until the hit is certain to be the nearest. A hit 0.8 m away, in a
    // corner of the first box, is beyond 0.5 and sends the search on to 2. After the last radius
    // any hit is taken.
    for (const float radius : SEARCH_RADII) {
        const Vec3 reach(radius);
        _query.findNearestPoly(&point.x, &reach.x, &_filter, &spot.polygon, &spot.point.x);
        // A polygon that only pokes into the search box may hide a nearer one just outside it.
        if (spot.polygon != 0 && Distance(spot.point, point) <= radius) break;
    }
    if (spot.polygon == 0) return std::nullopt;
    return spot;
}

std::optional<TiledMesh::Route> TiledMesh::Plan(Vec3 from, Vec3 to) const {
    const auto start = Nearest(from);
    const auto end = Nearest(to);
    if (!start || !end) return std::nullopt;

    // One short of `MAX_ROUTE`, because a Detour corridor of that capacity takes only paths that
    // are shorter.
    std::array<dtPolyRef, MAX_ROUTE - 1> polygons;
    int count = 0;
    _query.findPath(start->polygon, end->polygon, &start->point.x, &end->point.x, &_filter, polygons.data(), &count,
                    static_cast<int>(polygons.size()));
    if (count == 0) return std::nullopt;

    Route route{{polygons.begin(), polygons.begin() + count}, start->point, end->point};
    // When the target cannot be reached, Detour returns the way to the polygon it found nearest to
    // it, so the end is moved onto that one.
    route.isComplete = route.polygons.back() == end->polygon;
    if (!route.isComplete) {
        _query.closestPointOnPoly(route.polygons.back(), &end->point.x, &route.end.x, nullptr);
    }
    Straighten(route);
    return route;
}

// The search goes by the middles of polygon edges, and so takes needless bends at the seams of tiles. From the start
// and from each corner in turn, the route is led straight to the furthest of the next corners that is in sight.
void TiledMesh::Straighten(Route& route) const {
    std::vector<dtPolyRef> ahead = std::exchange(route.polygons, {});
    Vec3 from = route.start;
    // Between turns, `route.polygons` followed by `ahead` is the whole corridor, and `from` lies
    // on the first polygon of `ahead`.
    for (int turn = 0; turn < MAX_CORNERS; ++turn) {
        Shortcut(ahead, from, Corners(from, route.end, ahead.data(), static_cast<int>(ahead.size())));

        std::array<Vec3, 2> line;
        std::array<dtPolyRef, 2> entered{};
        int found = 0;
        _query.findStraightPath(&from.x, &route.end.x, ahead.data(), static_cast<int>(ahead.size()), &line[0].x,
                                nullptr, entered.data(), &found, 2);
        const auto beyond = std::ranges::find(ahead, entered[1]);
        // Detour gives the end point polygon 0, which is not in `ahead`, so the last leg stops
        // here. A corner that enters the first polygon would bring no progress.
        if (beyond == ahead.begin() || beyond == ahead.end()) break;
        route.polygons.insert(route.polygons.end(), ahead.begin(), beyond);
        ahead.erase(ahead.begin(), beyond);
        from = line[1];
    }
    route.polygons.insert(route.polygons.end(), ahead.begin(), ahead.end());
    route.polygons.resize(std::min<std::size_t>(route.polygons.size(), MAX_ROUTE - 1));
}

void TiledMesh::Shortcut(std::vector<dtPolyRef>& polygons, Vec3 from, const std::vector<Vec3>& corners) const {
    // Corner 0 is the start and corner 1 is already reached in a straight line, so only those from
    // 2 on can save anything. The furthest is tried first.
    for (int i = std::min(CORNERS_LOOKED_AT, static_cast<int>(corners.size()) - 1); i >= 2; --i) {
        // Just short of the corner, which lies on the very edge of the mesh.
        const Vec3 to = MoveTowards(corners[i], from, CORNER_MARGIN);
        std::array<dtPolyRef, MAX_ROUTE> crossed;
        int count = 0;
        float reached = 0;
        Vec3 wallNormal;
        _query.raycast(polygons.front(), &from.x, &to.x, &_filter, &reached, &wallNormal.x, crossed.data(), &count,
                       MAX_ROUTE);
        // Detour reports the share of the ray before a wall, and a huge number when there is none.
        if (reached < 1) continue;

        const int oldCount = static_cast<int>(polygons.size());
        // Room for the merge, which puts the crossed polygons in place of the start: A B C D E
        // with A F D crossed becomes A F D E.
        polygons.resize(oldCount + count);
        polygons.resize(
            dtMergeCorridorStartShortcut(polygons.data(), oldCount, oldCount + count, crossed.data(), count));
        return;
    }
}

std::vector<Vec3> TiledMesh::Corners(Vec3 start, Vec3 end, const dtPolyRef* polygons, int count) const {
    std::array<Vec3, MAX_CORNERS> corners;
    int found = 0;
    _query.findStraightPath(&start.x, &end.x, polygons, count, &corners[0].x, nullptr, nullptr, &found, MAX_CORNERS);
    return {corners.begin(), corners.begin() + found};
}

}
