#pragma once

#include <memory>

#include "platform/core/Geometry.h"
#include "platform/render/Bitmap.h"
#include "platform/render/mesh/Pattern.h"

namespace Platform {

inline constexpr int MAX_JOINTS = 24;

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    Pixel color;
    /// Baked lamplight; the alpha is how far the vertex glows.
    Pixel light;
    float joint = 0;
};

/// In the order of drawing. Decals (shadows, stains) lie on solid surfaces, under all that is blended.
enum class MeshLayer { Solid, Decal, Blended };

/// The triangles that one draw call can take. They are clockwise when seen from the front.
struct MeshPart {
    MeshLayer layer = MeshLayer::Solid;
    std::optional<Pattern> pattern;
    int firstIndex = 0;
    int indexCount = 0;
};

/// A finished mesh. Always held by a shared pointer, and never changed.
struct MeshData : std::enable_shared_from_this<MeshData> {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<MeshPart> parts;
    Bounds bounds;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

}
