#include "platform/render/MeshRenderer.h"

#include "platform/render/DrawQueue.h"
#include "platform/render/mesh/MeshData.h"
#include "platform/scene/Object.h"

namespace Platform {

MeshRenderer::MeshRenderer(Setup setup)
    : Renderer(std::move(setup.material), setup.sortingOrder), _setup(std::move(setup)) {
    if (_setup.joints.size() > MAX_JOINTS) _setup.joints.resize(MAX_JOINTS);
}

void MeshRenderer::Submit(DrawQueue& queue) {
    const auto pose = PoseIfSeen(queue);
    if (!pose.empty()) queue.AddMesh(_setup.mesh.Data(), pose, SharedMaterial().get(), SortingOrder());
}

std::span<const Mat4> MeshRenderer::PoseIfSeen(const DrawQueue& queue) {
    const Object& object = GetObject();
    // Asked before the mesh's bounds, so that a mesh behind a shut door is not even built.
    if (!_setup.mesh || queue.IsHidden(object)) return {};
    if (_setup.drawDistance > 0 && Distance(object.Position(), queue.View().eye) > _setup.drawDistance) return {};

    if (_setup.joints.empty()) {
        if (!queue.InView(_setup.mesh.Data().bounds.Transformed(object.LocalToWorld()))) return {};
        return {&object.LocalToWorld(), 1};
    }

    if (!queue.InView(object.Position(), _setup.reach)) return {};
    if (_setup.beforeDraw) _setup.beforeDraw();
    _pose.clear();
    for (const Ref<Object>& joint : _setup.joints) {
        // A joint that is switched off shrinks to a point, and takes its part of the mesh along.
        const bool shown = joint && joint->IsActiveInHierarchy();
        _pose.push_back(shown ? joint->LocalToWorld() : Compose(object.Position(), NO_ROTATION, Vec3(0)));
    }
    return _pose;
}

}
