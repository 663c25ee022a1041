#pragma once

#include <span>
#include <vector>

#include "platform/render/Frustum.h"

namespace Platform {

struct MeshData;
struct MeshPart;

/// Picks the triangles of a mesh that face the eye and may be in view. A software renderer lights and projects
/// each one before it finds that out, which costs far more than asking here.
class TriangleSieve {
public:
    TriangleSieve() = default;
    explicit TriangleSieve(const MeshData& mesh);

    /// Their indices, good until the next call. `part` is one of that mesh, which this was made for.
    std::span<const uint32_t> Sift(const MeshData& mesh, const MeshPart& part, std::span<const Mat4> pose,
                                   const Frustum& frustum) const;

private:
    /// Triangles that follow each other in one part, and move with one joint.
    struct Run {
        int first = 0;
        int end = 0;
        size_t joint = 0;
        Bounds bounds;
    };

    std::vector<Run> _runs;
    /// One to a triangle, positive in front of it.
    std::vector<Vec4> _planes;
};

}
