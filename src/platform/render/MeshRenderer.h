#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace Platform {

/// Shows a mesh at its object's place.
class MeshRenderer : public Renderer {
public:
    struct Setup {
        Platform::Mesh mesh;
        std::shared_ptr<Material> material;
        /// For a jointed mesh: the objects that `MeshBuilder::Joint` counts, at most 24.
        std::vector<Ref<Object>> joints;
        /// Runs only when a jointed mesh is about to be drawn: the place to pose its joints.
        std::function<void()> beforeDraw;
        /// A jointed mesh stays within this distance of its object, in any pose.
        float reach = 2.2F;
        /// Beyond this distance from the eye it is not drawn. 0 is no limit.
        float drawDistance = 0;
        int sortingOrder = 0;
        /// Whether an `Outline` on it or above it goes round it.
        bool outlined = true;
    };

    explicit MeshRenderer(Setup setup);
    explicit MeshRenderer(Platform::Mesh mesh) : MeshRenderer(Setup{.mesh = std::move(mesh)}) {}

    const Platform::Mesh& Mesh() const { return _setup.mesh; }
    void SetMesh(Platform::Mesh mesh) { _setup.mesh = std::move(mesh); }
    void SetBeforeDraw(std::function<void()> beforeDraw) { _setup.beforeDraw = std::move(beforeDraw); }
    bool IsOutlined() const { return _setup.outlined; }

    void Submit(DrawQueue& queue) override;
    /// Poses the mesh and gives the world matrix of each joint, or its one matrix; none when out of sight.
    std::span<const Mat4> PoseIfSeen(const DrawQueue& queue);

private:
    Setup _setup;
    std::vector<Mat4> _pose;
};

}
