#pragma once

#include <memory>
#include <optional>
#include <span>
#include <unordered_map>

#include "platform/render/gles/GlName.h"
#include "platform/render/mesh/TriangleSieve.h"

namespace Platform {

class Texture;
struct MeshData;
struct QuadVertex;

/// The device's copies of meshes and textures. Each is made when it is first bound, and goes after its original.
class GpuStore {
public:
    GpuStore();

    /// Binds the mesh's vertices.
    const TriangleSieve& Bind(const MeshData& mesh);
    void Bind(const Texture& texture);
    /// Binds vertices that are good for the next draws only, indexed as two triangles to each four.
    void Stream(std::span<const QuadVertex> vertices);
    /// Binds indices into the bound mesh that are good for the next draw only.
    void Stream(std::span<const uint32_t> indices);

    void DropOrphans();

private:
    struct StoredMesh {
        std::weak_ptr<const void> original;
        GlVertexArray layout;
        GlBuffer vertices;
        TriangleSieve sieve;
    };

    struct StoredTexture {
        std::weak_ptr<const void> original;
        GlTexture name;
        std::optional<int> revision;
    };

    std::unordered_map<const MeshData*, StoredMesh> _meshes;
    std::unordered_map<const Texture*, StoredTexture> _textures;
    GlBuffer _meshIndices;
    GlVertexArray _quadLayout;
    GlBuffer _quadVertices;
    GlBuffer _quadIndices;
    size_t _indexedVertices = 0;
};

}
