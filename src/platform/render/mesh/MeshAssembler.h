#pragma once

#include "platform/render/mesh/LightBaker.h"
#include "platform/render/mesh/MeshData.h"
#include "platform/render/mesh/Paint.h"
#include "platform/render/mesh/Sheet.h"

namespace Platform {

/// Collects placed and painted shapes, and joins them into one mesh with its light baked in.
class MeshAssembler {
public:
    struct Coat {
        Paint paint;
        int joint = 0;
        bool decal = false;
        /// A colour for each point of the shape, in place of the paint's.
        std::vector<Color> colors = {};
    };

    void Add(MeshShape shape, const Mat4& toMesh, Coat coat);
    /// A rectangle of x and y round the origin, facing -z.
    void AddSheet(Vec2 size, const Mat4& toMesh, Coat coat);

    LightBaker& Baker() { return _baker; }
    void EnableBaking(float darkness, float spacing);

    std::shared_ptr<const MeshData> Finish();

private:
    struct Piece {
        MeshShape shape;
        Coat coat;
        /// Light thrown back at it by the rest of the room.
        Vec3 bounce{0};
    };

    struct Baking {
        float darkness;
        float spacing;
    };

    void AppendVertices(const Piece& piece, MeshData& mesh) const;

    std::vector<Piece> _pieces;
    std::vector<std::pair<Sheet, Coat>> _sheets;
    LightBaker _baker;
    std::optional<Baking> _baking;
};

}
