/*
 * Copies meshes, textures and streamed quads into OpenGL objects and leaves them bound for the
 * next draw. Meshes and textures are looked up by address, with a weak pointer to tell a living
 * original from a dead one whose address was used again. Vertex array objects carry the attribute
 * layouts and index bindings between calls, so which one is bound when a buffer is filled matters.
 */
#include "platform/render/gles/GpuStore.h"

#include "platform/render/QuadList.h"
#include "platform/render/mesh/MeshData.h"

namespace Platform {
namespace {

struct Attribute {
    int count;
    GLenum type;
    size_t offset;
};

template <class Vertex>
void Describe(std::initializer_list<Attribute> attributes) {
    // Locations count up in the order of the list, which must therefore match the shader's inputs.
    // Byte attributes are normalised, so 255 arrives as 1.0.
    GLuint location = 0;
    for (const auto& [count, type, offset] : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, count, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<void*>(offset));
    }
}

template <class Items>
void Fill(GLenum target, GLuint buffer, const Items& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(std::span(items).size_bytes()), items.data(), usage);
}

/// Premultiplied, so that filtering leaves no dark fringe where a picture turns transparent.
void Upload(const Texture& texture) {
    Bitmap pixels = texture.Pixels();
    for (Pixel& pixel : pixels.Pixels()) {
        // Adding 127 rounds to the nearest: a channel of 3 at alpha 128 gives 511 / 255 = 2, where
        // plain division would give 1.
        const auto scaled = [&](int channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.Width(), pixels.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.Pixels().data());

    const auto [repeat, mipmaps] = texture.Sampling();
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // The default filter expects mipmaps, and without them the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

/// The entry for `item`, and whether it is new. One left by an earlier item at the same address is replaced.
template <class Map, class Item>
std::pair<typename Map::mapped_type&, bool> EntryFor(Map& map, const Item& item) {
    // A missing entry is created empty, and its weak pointer counts as expired, so new and stale
    // entries take the same path below.
    auto& entry = map[&item];
    if (!entry.original.expired()) return {entry, false};
    entry = {item.weak_from_this()};
    return {entry, true};
}

}

GpuStore::GpuStore() {
    glBindVertexArray(_quadLayout);
    glBindBuffer(GL_ARRAY_BUFFER, _quadVertices);
    Describe<QuadVertex>({{3, GL_FLOAT, offsetof(QuadVertex, position)},
                          {2, GL_FLOAT, offsetof(QuadVertex, uv)},
                          {4, GL_UNSIGNED_BYTE, offsetof(QuadVertex, color)},
                          {2, GL_FLOAT, offsetof(QuadVertex, edge)}});
}

const TriangleSieve& GpuStore::Bind(const MeshData& mesh) {
    const auto [stored, isNew] = EntryFor(_meshes, mesh);
    glBindVertexArray(stored.layout);
    if (!isNew) return stored.sieve;
    Fill(GL_ARRAY_BUFFER, stored.vertices, mesh.vertices, GL_STATIC_DRAW);
    Describe<MeshVertex>({{3, GL_FLOAT, offsetof(MeshVertex, position)},
                          {3, GL_FLOAT, offsetof(MeshVertex, normal)},
                          {2, GL_FLOAT, offsetof(MeshVertex, uv)},
                          {4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, color)},
                          {4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, light)},
                          {1, GL_FLOAT, offsetof(MeshVertex, joint)}});
    // The reference holds until the entry is replaced or dropped.
    return stored.sieve = TriangleSieve(mesh);
}

void GpuStore::Bind(const Texture& texture) {
    StoredTexture& stored = EntryFor(_textures, texture).first;
    glBindTexture(GL_TEXTURE_2D, stored.name);
    // A new entry has no revision, which differs from any number, so its first bind uploads too.
    if (std::exchange(stored.revision, texture.Revision()) != texture.Revision()) Upload(texture);
}

void GpuStore::Stream(std::span<const QuadVertex> vertices) {
    glBindVertexArray(_quadLayout);
    Fill(GL_ARRAY_BUFFER, _quadVertices, vertices, GL_STREAM_DRAW);
    if (vertices.size() <= _indexedVertices) return;

    // Room for twice as many spares refilling at each small growth: 400 vertices make indices for
    // 800.
    _indexedVertices = 2 * vertices.size();
    std::vector<uint32_t> indices;
    for (uint32_t i = 0; i < _indexedVertices; i += 4)
        indices.insert(indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
    Fill(GL_ELEMENT_ARRAY_BUFFER, _quadIndices, indices, GL_STATIC_DRAW);
}

void GpuStore::Stream(std::span<const uint32_t> indices) {
    // The index binding belongs to the bound vertex array, so the mesh must be bound first; with
    // the quads' layout bound, this would displace their indices.
    Fill(GL_ELEMENT_ARRAY_BUFFER, _meshIndices, indices, GL_STREAM_DRAW);
}

void GpuStore::DropOrphans() {
    const auto isOrphan = [](const auto& entry) { return entry.second.original.expired(); };
    std::erase_if(_meshes, isOrphan);
    std::erase_if(_textures, isOrphan);
}

}
