#pragma once

#include <optional>
#include <vector>

#include "platform/core/Math.h"

/// Where agents can walk: the floors of all `NavSource`s, less their obstacles and a margin of 0.3 m. The tiles whose
/// sources have changed are baked when the mesh is next needed.
namespace Platform::NavMesh {

struct Path {
    /// From the start to the end, both clamped to the mesh. Empty when there is no mesh.
    std::vector<Vec3> corners;
    /// False when the target is cut off, and the path ends as near to it as it can.
    bool isComplete = false;

    float Length() const;
};

Path FindPath(Vec3 from, Vec3 to);
std::optional<Vec3> NearestPoint(Vec3 point);

/// Bakes now what would otherwise wait for the next query.
void Refresh();
/// Tiles baked so far; one that was found in the cache does not count.
int BakeCount();

}
