/*
 * Answers path and nearest-point queries from the one shared TiledMesh, refreshing it before each
 * query so that changed sources are taken in.
 */
#include "platform/navigation/NavMesh.h"

#include "platform/navigation/NavSource.h"
#include "platform/navigation/TiledMesh.h"

namespace Platform::NavMesh {

float Path::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
    return length;
}

Path FindPath(Vec3 from, Vec3 to) {
    Refresh();
    const TiledMesh& mesh = TiledMesh::Instance();
    const auto route = mesh.Plan(from, to);
    // Without a route the path has no corners and is not complete.
    if (!route) return {};
    const int count = static_cast<int>(route->polygons.size());
    return {mesh.Corners(route->start, route->end, route->polygons.data(), count), route->isComplete};
}

std::optional<Vec3> NearestPoint(Vec3 point) {
    Refresh();
    const auto spot = TiledMesh::Instance().Nearest(point);
    if (!spot) return std::nullopt;
    return spot->point;
}

void Refresh() {
    // Changes must be submitted first, or the mesh would refresh without them.
    NavSource::SubmitChanges();
    TiledMesh::Instance().Refresh();
}

int BakeCount() { return TiledMesh::Instance().BakeCount(); }

}
