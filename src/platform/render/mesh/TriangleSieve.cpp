/*
 * Finds the triangles of one mesh part that are worth lighting and projecting. The constructor
 * stores a plane for each triangle and groups neighbours into boxed runs; sifting then drops whole
 * runs by box and single triangles by plane. Both tests happen in the joint's own space, so the
 * stored data stays valid however the joints move.
 */
#include "platform/render/mesh/TriangleSieve.h"

#include <algorithm>
#include <utility>

#include "platform/render/mesh/MeshData.h"

namespace Platform {
namespace {

constexpr int LONGEST_RUN = 32;

}

TriangleSieve::TriangleSieve(const MeshData& mesh) {
    _planes.reserve(mesh.indices.size() / 3);
    for (const MeshPart& part : mesh.parts) {
        const int first = part.firstIndex / 3;
        for (int i = first; i < first + part.indexCount / 3; ++i) {
            const auto corner = [&](int which) -> const MeshVertex& {
                return mesh.vertices[mesh.indices[3 * i + which]];
            };
            const Vec3 a = corner(0).position, b = corner(1).position, c = corner(2).position;
            const Vec3 normal = Cross(b - a, c - a);
            // Looked up by triangle number later, so the parts must follow each other from index 0
            // without gaps.
            _planes.emplace_back(normal, -Dot(normal, a));

            const auto joint = static_cast<size_t>(corner(0).joint);
            // With one joint throughout, 70 triangles become runs of 32, 32 and 6.
            if (i == first || _runs.back().joint != joint || i - _runs.back().first == LONGEST_RUN)
                _runs.push_back({.first = i, .joint = joint, .bounds = {a, a}});
            _runs.back().end = i + 1;
            for (const Vec3& point : {a, b, c}) _runs.back().bounds.Include(point);
        }
    }
}

std::span<const uint32_t> TriangleSieve::Sift(const MeshData& mesh, const MeshPart& part, std::span<const Mat4> pose,
                                              const Frustum& frustum) const {
    // Shared by all sieves, so a call on any of them overwrites the previous result.
    static std::vector<uint32_t> kept;
    kept.resize(std::max(kept.size(), static_cast<size_t>(part.indexCount)));
    uint32_t* next = kept.data();

    const Mat4* toWorld = nullptr;
    Frustum local = frustum;
    const auto runFrom = [this](int index) { return std::ranges::lower_bound(_runs, index / 3, {}, &Run::first); };
    for (const Run& run : std::span(runFrom(part.firstIndex), runFrom(part.firstIndex + part.indexCount))) {
        // A joint beyond the pose uses its last matrix, so the pose must not be empty.
        const Mat4* const joint = &pose[std::min(run.joint, pose.size() - 1)];
        if (std::exchange(toWorld, joint) != joint) local = frustum.InSpaceOf(*joint);
        if (!local.Touches(run.bounds)) continue;

        const Vec4 eye(local.Eye(), 1);
        for (int i = run.first; i < run.end; ++i) {
            // Written first and kept by moving on: a branch here would be guessed wrong half the time.
            std::copy_n(&mesh.indices[3 * static_cast<size_t>(i)], 3, next);
            next += glm::dot(_planes[i], eye) < 0 ? 0 : 3;
        }
    }
    return {kept.data(), next};
}

}
