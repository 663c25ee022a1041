#include "platform/render/mesh/Silhouette.h"

#include <algorithm>
#include <array>
#include <map>

#include "platform/render/mesh/MeshData.h"

namespace Platform {
namespace {

constexpr float WELDS_PER_METRE = 8191;
constexpr float COPLANAR = 0.9999F;
/// How far in front of a face a sheet may lie and still be taken as painted on it.
constexpr float PAINTED_ON = 0.03F;
constexpr float TOUCHING = 5e-4F;

struct Triangle {
    Triangle(Vec3 a, Vec3 b, Vec3 c, float joint)
        : a(a),
          b(b),
          c(c),
          normal(glm::normalize(glm::cross(b - a, c - a))),
          joint(joint),
          reach{glm::min(glm::min(a, b), c) - PAINTED_ON, glm::max(glm::max(a, b), c) + PAINTED_ON} {}

    Vec3 a, b, c, normal;
    float joint;
    Bounds reach;

    bool Has(Vec3 corner) const { return corner == a || corner == b || corner == c; }

    /// Whether the point lies on the face, or a little in front of it, facing about the same way as `facing`.
    bool Carries(Vec3 point, Vec3 facing) const {
        if (!reach.Contains(point)) return false;
        const float height = glm::dot(point - a, normal), alike = glm::dot(normal, facing);
        const bool isOn = std::abs(height) <= TOUCHING && alike > 0.3F;
        const bool isAbove = height > 0 && height < PAINTED_ON && alike > 0.5F;
        if (!isOn && !isAbove) return false;
        const Vec3 onPlane = point - normal * height;
        const auto isLeftOf = [&](Vec3 from, Vec3 to) {
            return glm::dot(glm::cross(to - from, onPlane - from), normal) >= 0;
        };
        return isLeftOf(a, b) && isLeftOf(b, c) && isLeftOf(c, a);
    }
};

using Place = std::array<long, 4>;

Place PlaceOf(const MeshVertex& vertex) {
    const Vec3 at = vertex.position * WELDS_PER_METRE;
    return {std::lround(at.x), std::lround(at.y), std::lround(at.z), std::lround(vertex.joint)};
}

}

Silhouette::Silhouette(const MeshData& mesh) {
    // An edge is open, with its own face's back as its other side, until a neighbour runs along it the other way.
    std::map<std::pair<Place, Place>, size_t> unpaired;
    const auto addEdge = [&](const MeshVertex& from, const MeshVertex& to, Vec3 normal) {
        if (const auto twin = unpaired.find({PlaceOf(to), PlaceOf(from)}); twin != unpaired.end()) {
            _edges[twin->second].right = normal;
            _edges[twin->second].isOpen = false;
            unpaired.erase(twin);
            return;
        }
        unpaired[{PlaceOf(from), PlaceOf(to)}] = _edges.size();
        _edges.push_back({{from.position, to.position}, normal, -normal, static_cast<size_t>(from.joint), true});
    };

    std::vector<Triangle> triangles;
    for (const MeshPart& part : mesh.parts) {
        if (!Includes(mesh, part)) continue;
        for (int i = part.firstIndex; i < part.firstIndex + part.indexCount; i += 3) {
            const MeshVertex& a = mesh.vertices[mesh.indices[i]];
            const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
            const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
            const Triangle& triangle = triangles.emplace_back(a.position, b.position, c.position, a.joint);
            addEdge(a, b, triangle.normal);
            addEdge(b, c, triangle.normal);
            addEdge(c, a, triangle.normal);
        }
    }
    // The rim of a sheet painted on a face never shows round the whole: the face is there whenever the sheet is.
    const auto isPaintedOn = [&](const Edge& edge) {
        const Vec3 middle = (edge.line.from + edge.line.to) / 2.0F;
        return edge.isOpen && std::ranges::any_of(triangles, [&](const Triangle& triangle) {
                   const bool isOwn = triangle.Has(edge.line.from) && triangle.Has(edge.line.to);
                   return !isOwn && static_cast<size_t>(triangle.joint) == edge.joint &&
                          triangle.Carries(middle, edge.left);
               });
    };
    std::erase_if(_edges,
                  [&](const Edge& edge) { return glm::dot(edge.left, edge.right) > COPLANAR || isPaintedOn(edge); });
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
        const bool facesEye = glm::dot(edge.left, toEye) > 0;
        // An open edge shows only with its face, which is not drawn from behind.
        if (edge.isOpen ? !facesEye : facesEye == (glm::dot(edge.right, toEye) > 0)) continue;
        lines.push_back({Vec3(joints[joint] * Vec4(edge.line.from, 1)), Vec3(joints[joint] * Vec4(edge.line.to, 1))});
    }
}

}
