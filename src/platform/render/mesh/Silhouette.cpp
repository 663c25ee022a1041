#include "platform/render/mesh/Silhouette.h"

#include <algorithm>
#include <array>
#include <map>

#include "platform/render/mesh/MeshData.h"

namespace Platform {
namespace {

constexpr float WELDS_PER_METRE = 8191;
constexpr float COPLANAR = 0.9999F;

using Place = std::array<long, 4>;

Place PlaceOf(const MeshVertex& vertex) {
    const Vec3 at = vertex.position * WELDS_PER_METRE;
    return {std::lround(at.x), std::lround(at.y), std::lround(at.z), std::lround(vertex.joint)};
}

}

Silhouette::Silhouette(const MeshData& mesh) {
    // An edge has its own face's back as its other side, until a neighbour runs along it the other way.
    std::map<std::pair<Place, Place>, size_t> unpaired;
    const auto addEdge = [&](const MeshVertex& from, const MeshVertex& to, Vec3 normal) {
        if (const auto twin = unpaired.find({PlaceOf(to), PlaceOf(from)}); twin != unpaired.end()) {
            _edges[twin->second].right = normal;
            unpaired.erase(twin);
            return;
        }
        unpaired[{PlaceOf(from), PlaceOf(to)}] = _edges.size();
        _edges.push_back({{from.position, to.position}, normal, -normal, static_cast<size_t>(from.joint)});
    };

    for (const MeshPart& part : mesh.parts) {
        if (!Includes(mesh, part)) continue;
        for (int i = part.firstIndex; i < part.firstIndex + part.indexCount; i += 3) {
            const MeshVertex& a = mesh.vertices[mesh.indices[i]];
            const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
            const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
            const Vec3 normal = glm::normalize(glm::cross(b.position - a.position, c.position - a.position));
            addEdge(a, b, normal);
            addEdge(b, c, normal);
            addEdge(c, a, normal);
        }
    }
    std::erase_if(_edges, [](const Edge& edge) { return glm::dot(edge.left, edge.right) > COPLANAR; });
}

bool Silhouette::Includes(const MeshData& mesh, const MeshPart& part) {
    return part.layer != MeshLayer::Decal || mesh.parts.size() == 1;
}

void Silhouette::Trace(std::span<const Mat4> joints, Vec3 eye, std::vector<Line>& lines) const {
    std::vector<Vec3> eyes;
    for (const Mat4& joint : joints) eyes.emplace_back(glm::inverse(joint) * Vec4(eye, 1));

    for (const Edge& edge : _edges) {
        const size_t joint = std::min(edge.joint, joints.size() - 1);
        const Vec3 toEye = eyes[joint] - edge.line.from;
        if ((glm::dot(edge.left, toEye) > 0) == (glm::dot(edge.right, toEye) > 0)) continue;
        lines.push_back({Vec3(joints[joint] * Vec4(edge.line.from, 1)), Vec3(joints[joint] * Vec4(edge.line.to, 1))});
    }
}

}
