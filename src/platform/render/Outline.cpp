#include "platform/render/Outline.h"

#include <algorithm>

#include "platform/render/DrawQueue.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/mesh/Silhouette.h"
#include "platform/scene/Object.h"

namespace Platform {
namespace {

// Widths, as shares of the picture's shorter side.
constexpr float WIDTH = 4.0F / 720;
constexpr float RIM_WIDTH = 5.6F / 720;
/// A dark rim keeps a white outline clear against a pale wall.
constexpr Color RIM = Color::Hex(0x24324A);
/// Strokes slide this far toward the eye, so that they win over the floor or wall that the thing touches.
constexpr float PULL = 0.07F;

void AddStroke(const Silhouette::Line& line, const View& view, float width, Color color, QuadList& strokes) {
    const Vec3 from = Lerp(line.from, view.eye, PULL), to = Lerp(line.to, view.eye, PULL);
    const Vec3 ahead = view.rotation * FORWARD;
    const float fromDepth = Dot(from - view.eye, ahead), toDepth = Dot(to - view.eye, ahead);
    const Vec3 onScreen = (to - view.eye) * fromDepth - (from - view.eye) * toDepth;
    if (SqrLength(onScreen) == 0) return;

    const Vec3 along = glm::normalize(onScreen) * (2 * width * std::min(view.spread.x, view.spread.y));
    const Vec3 across = Cross(ahead, along);
    // Reaching half a width past each end closes the notch at a corner.
    const Vec3 start = from - along * fromDepth / 2.0F, end = to + along * toDepth / 2.0F;
    const auto corner = [pixel = Pixel::From(color)](Vec3 position) {
        return QuadVertex{.position = position, .color = pixel};
    };
    strokes.Add({corner(start - across * fromDepth), corner(start + across * fromDepth), corner(end + across * toDepth),
                 corner(end - across * toDepth)});
}

}

Outline::Outline(Setup setup) : _target(std::move(setup.target)) { SetEnabled(false); }

void Outline::Submit(DrawQueue& queue) {
    std::vector<Silhouette::Line> lines;
    for (const auto& renderer : (_target ? *_target : GetObject()).GetAllInChildren<MeshRenderer>()) {
        if (!renderer->IsLive() || !renderer->IsOutlined()) continue;
        const auto pose = renderer->PoseIfSeen(queue);
        if (pose.empty()) continue;
        renderer->Mesh().Silhouette().Trace(pose, queue.View().eye, lines);
        queue.AddOutlineMask(renderer->Mesh().Data(), pose);
    }

    _strokes.Clear();
    for (const auto& line : lines) AddStroke(line, queue.View(), RIM_WIDTH, RIM.WithAlpha(_color.a), _strokes);
    for (const auto& line : lines) AddStroke(line, queue.View(), WIDTH, _color, _strokes);
    queue.AddOutline(_strokes);
}

}
