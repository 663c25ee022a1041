#pragma once

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "platform/core/Math.h"
#include "platform/navigation/TileBaker.h"

namespace Platform {

/// The navigation mesh as Detour sees it. Boxes come and go at no cost; `Refresh` then replaces the
/// tiles whose boxes are not what they were.
class TiledMesh {
public:
    static constexpr int MAX_ROUTE = 1024;

    struct Spot {
        dtPolyRef polygon = 0;
        Vec3 point{0};
    };

    struct Route {
        std::vector<dtPolyRef> polygons;
        Vec3 start{0};
        /// As near to the target as one can get.
        Vec3 end{0};
        bool isComplete = false;
    };

    static TiledMesh& Instance();

    void Add(const NavBox& box);
    void Remove(const NavBox& box);
    void Refresh();

    /// Changes whenever a tile does: routes planned before are then out of date.
    int Version() const { return _version; }
    int BakeCount() const { return _bakeCount; }

    /// Nothing only when there is no mesh anywhere near.
    std::optional<Spot> Nearest(Vec3 point) const;
    std::optional<Route> Plan(Vec3 from, Vec3 to) const;
    /// The turning points of the shortest line through the polygons, with both ends.
    std::vector<Vec3> Corners(Vec3 start, Vec3 end, const dtPolyRef* polygons, int count) const;

    dtNavMeshQuery& Query() { return _query; }
    const dtQueryFilter& Filter() const { return _filter; }

private:
    struct Tile {
        std::multiset<NavBox> boxes;
        std::vector<NavBox> bakedFrom;
        /// Detour works in this memory for as long as the tile is part of the mesh.
        std::vector<unsigned char> data;
    };

    TiledMesh();
    void Straighten(Route& route) const;
    void Shortcut(std::vector<dtPolyRef>& polygons, Vec3 from, const std::vector<Vec3>& corners) const;
    void Replace(TileCoord coord, Tile& tile);
    const std::vector<unsigned char>& Baked(TileCoord coord, const std::vector<NavBox>& boxes);

    std::map<TileCoord, Tile> _tiles;
    std::set<TileCoord> _changed;
    /// Outlives the scene, so that loading the same one again bakes nothing.
    std::map<std::pair<TileCoord, std::vector<NavBox>>, std::vector<unsigned char>> _cache;
    dtNavMesh _mesh;
    dtNavMeshQuery _query;
    dtQueryFilter _filter;
    int _version = 0;
    int _bakeCount = 0;
};

}
