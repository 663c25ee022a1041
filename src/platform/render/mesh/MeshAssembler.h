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
        /// The solid whose surface this is, if any.
        int solid = -1;
    };

    void Add(MeshShape shape, const Mat4& toMesh, Coat coat);
    /// A rectangle of x and y round the origin, facing -z.
    void AddSheet(Vec2 size, const Mat4& toMesh, Coat coat);

    /// A closed and opaque box of the mesh, its edges cut back by `bevel`. Triangles wholly inside it are left out.
    /// Gives the number to put in the coat of its surface.
    int AddSolid(const Mat4& toMesh, Vec3 size, float bevel, int joint);

    LightBaker& Baker() { return _baker; }
    void EnableBaking(float darkness, float spacing);

    std::shared_ptr<const MeshData> Finish();

private:
    struct Piece {
        MeshShape shape;
        Coat coat;
        /// How many were laid before it, sheets among them.
        int laid = 0;
        /// Light thrown back at it by the rest of the room.
        Vec3 bounce{0};
    };

    struct LaidSheet {
        Sheet sheet;
        Coat coat;
        int laid;
    };

    struct Solid {
        Mat4 toLocal;
        Vec3 half;
        float bevel;
        int joint;
        Bounds reach;

        bool Contains(Vec3 point) const;
    };

    struct Baking {
        float darkness;
        float spacing;
    };

    void AppendVertices(const Piece& piece, MeshData& mesh) const;
    void AppendTriangles(const Piece& piece, uint32_t firstVertex, std::vector<uint32_t>& indices) const;

    std::vector<Piece> _pieces;
    std::vector<LaidSheet> _sheets;
    int _laid = 0;
    std::vector<Solid> _solids;
    LightBaker _baker;
    std::optional<Baking> _baking;
};

}
