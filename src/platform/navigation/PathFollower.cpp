#include "platform/navigation/PathFollower.h"

#include <algorithm>

#include "platform/navigation/TiledMesh.h"

namespace Platform {
namespace {

constexpr float MAX_STRIDE = 0.25F;
constexpr float REACHED = 0.005F;
constexpr float LOOK_INTERVAL = 0.3F;
constexpr float LOOK_RANGE = 16;
constexpr float DETOUR = 0.05F;
constexpr int MAX_STRIDES = 256;
/// How many polygons of the corridor the corners are looked for in. A look at the whole of a long corridor would cost
/// each walker, in each frame, in proportion to the length of the hotel. Corners found short of the end can lie on the
/// other side of a seam than those of the whole corridor, so the window holds every walk of a hotel of usual size.
constexpr int WINDOW_POLYGONS = 256;
/// A window that ends nearer than this is moved on.
constexpr int WINDOW_MARGIN = 128;

}

PathFollower::PathFollower() { _corridor.init(TiledMesh::MAX_ROUTE); }

bool PathFollower::Plan(Vec3 from, Vec3 target) {
    const TiledMesh& mesh = TiledMesh::Instance();
    const auto route = mesh.Plan(from, target);
    if (!route) return false;

    _meshVersion = mesh.Version();
    _position = route->start;
    _end = route->end;
    _corridor.reset(route->polygons.front(), &_position.x);
    _corridor.setCorridor(&_end.x, route->polygons.data(), static_cast<int>(route->polygons.size()));
    FindCorners();
    return true;
}

bool PathFollower::IsOutdated() const { return _meshVersion != TiledMesh::Instance().Version(); }

Vec3 PathFollower::Heading(float sidestep) const {
    if (HasArrived()) return Vec3(0);
    const Vec3 ahead = Flattened(_corners.front() - _position);
    return Normalized(ahead + Cross(UP, ahead) * sidestep);
}

float PathFollower::Remaining() const {
    return HasArrived() ? 0 : Length(Flattened(_corners.front() - _position)) + _beyondNextCorner;
}

void PathFollower::Advance(float distance, float sidestep) {
    for (int stride = 0; stride < MAX_STRIDES && distance > 0 && !HasArrived(); ++stride) {
        const float toCorner = Length(Flattened(_corners.front() - _position));
        const float length = std::min({distance, toCorner, MAX_STRIDE});
        Stride(length, toCorner > 2 * length ? sidestep : 0);
        distance -= length;
        _walkedSinceLook += length;

        if (Length(Flattened(_corners.front() - _position)) < REACHED) {
            FindCorners();
        } else if (_walkedSinceLook >= LOOK_INTERVAL) {
            LookAhead();
        }
    }
}

void PathFollower::LookAhead() {
    const float expected = Remaining();
    // Lengths compare only when measured to the end of the same window, so it moves on afterwards.
    FindCorners(true);
    CutCorners();
    // A walk along a seam can pass a vertex on the other side than the corridor does, which then leads back round it.
    if (Remaining() > expected + DETOUR) return void(Plan(_position, _end));
    const dtPolyRef* const path = _corridor.getPath();
    const dtPolyRef* const near = path + std::min(_corridor.getPathCount(), WINDOW_MARGIN);
    if (_windowEnd != 0 && std::find(path, near, _windowEnd) != near) FindCorners();
}

void PathFollower::Stride(float length, float sidestep) {
    TiledMesh& mesh = TiledMesh::Instance();
    const Vec3 wanted = _position + Heading(sidestep) * length;
    _corridor.movePosition(&wanted.x, &mesh.Query(), &mesh.Filter());
    std::copy_n(_corridor.getPos(), 3, &_position.x);
    // A sidestep may have put a wall between here and the corner that was in sight.
    if (Length(Flattened(wanted - _position)) > length / 2) _walkedSinceLook = LOOK_INTERVAL;
}

void PathFollower::FindCorners(bool keepsWindow) {
    _walkedSinceLook = 0;
    const dtPolyRef* const path = _corridor.getPath();
    const int count = _corridor.getPathCount();
    const dtPolyRef* const looked = path + std::min(count, WINDOW_POLYGONS);
    const dtPolyRef* const windowEnd = std::find(path, looked, _windowEnd);
    const bool isFound = _windowEnd != 0 && windowEnd != looked;
    int seen = std::min(count, WINDOW_POLYGONS);
    if (keepsWindow && _windowEnd == 0) {
        seen = count;
    } else if (isFound && (keepsWindow || windowEnd - path >= WINDOW_MARGIN)) {
        seen = static_cast<int>(windowEnd - path) + 1;
    }

    const auto isAhead = [&](Vec3 corner) { return Length(Flattened(corner - _position)) >= REACHED; };
    while (true) {
        // Short of the end, the last of these is the point of the window's last polygon that is nearest to the end.
        _corners = TiledMesh::Instance().Corners(_position, _end, path, seen);
        _corners.erase(_corners.begin(), std::ranges::find_if(_corners, isAhead));
        if (!_corners.empty() || seen == count) break;
        seen = count;
    }
    _windowEnd = seen < count ? path[seen - 1] : 0;
    if (_corners.empty()) _position = _end;

    _beyondNextCorner = _corners.empty() || seen == count ? 0 : Length(Flattened(_end - _corners.back()));
    for (std::size_t i = 1; i < _corners.size(); ++i) {
        _beyondNextCorner += Length(Flattened(_corners[i] - _corners[i - 1]));
    }
}

/// A sidestep, or simply walking on, may bring the corner after the next into sight.
void PathFollower::CutCorners() {
    if (_corners.size() < 2) return;
    TiledMesh& mesh = TiledMesh::Instance();
    const float range = std::min(LOOK_RANGE, Length(Flattened(_corners[1] - _position)));
    _corridor.optimizePathVisibility(&_corners[1].x, range, &mesh.Query(), &mesh.Filter());
    FindCorners(true);
}

}
