#pragma once

#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace Platform {

struct MeshData;
struct MeshPart;

/// Finds the edges along which a mesh turns away from an eye, or where a face toward it simply ends.
class Silhouette {
public:
    struct Line {
        Vec3 from, to;
    };

    explicit Silhouette(const MeshData& mesh);

    /// Whether a part belongs to the thing itself. Its shadow does not, unless that is all there is.
    static bool Includes(const MeshData& mesh, const MeshPart& part);

    /// Appends the lines in world space, given each joint's matrix (one for a rigid mesh).
    void Trace(std::span<const Mat4> joints, Vec3 eye, std::vector<Line>& lines) const;

private:
    struct Edge {
        Line line;
        /// The normals of the faces on either side.
        Vec3 left, right;
        size_t joint;
        /// Along the rim of a sheet, with nothing on its other side.
        bool isOpen;
    };

    std::vector<Edge> _edges;
};

}
