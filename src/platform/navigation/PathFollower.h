#pragma once

#include <recastnavigation/DetourPathCorridor.h>

#include <vector>

#include "platform/core/Math.h"

namespace Platform {

/// One walk across the mesh, from corner to corner through a corridor of polygons.
class PathFollower {
public:
    PathFollower();

    /// False when there is no mesh to walk on.
    bool Plan(Vec3 from, Vec3 target);
    /// The mesh has changed since the plan was made.
    bool IsOutdated() const;

    /// Walks on. `sidestep` (-1 to 1, positive to the right) veers by up to 45 degrees, so every
    /// step still gains ground.
    void Advance(float distance, float sidestep);

    Vec3 Position() const { return _position; }
    /// The level direction to the next corner, less the sidestep.
    Vec3 Heading(float sidestep = 0) const;
    float Remaining() const;
    bool HasArrived() const { return _corners.empty(); }

private:
    void Stride(float length, float sidestep);
    void LookAhead();
    /// A window that keeps its end may come close to it.
    void FindCorners(bool keepsWindow = false);
    void CutCorners();

    dtPathCorridor _corridor;
    Vec3 _position{0};
    Vec3 _end{0};
    /// Those still ahead, the next one first.
    std::vector<Vec3> _corners;
    /// From the next corner on: along the corners, then straight from the end of the window to the end of the walk.
    float _beyondNextCorner = 0;
    /// The last polygon in which corners are looked for, while that is short of the end.
    dtPolyRef _windowEnd = 0;
    float _walkedSinceLook = 0;
    int _meshVersion = 0;
};

}
