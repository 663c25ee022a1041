#include "platform/render/Outline.h"

#include <algorithm>

#include "platform/render/DrawQueue.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/mesh/Silhouette.h"
#include "platform/scene/Object.h"

namespace Platform {
namespace {

// Widths, as shares of the picture's shorter side: of the coloured middle, and of the whole stroke with its rim.
constexpr float WIDTH = 4.0F / 720;
constexpr float RIM_WIDTH = 5.6F / 720;
/// A dark rim keeps a white outline clear against a pale wall.
constexpr Color RIM = Color::Hex(0x24324A);
/// Strokes slide this far toward the eye, so that they win over the floor or wall that the thing touches.
constexpr float PULL = 0.07F;
/// A stroke's edges lie this much further off along the line of sight than its middle, which leaves them where they
/// are on the screen. Where two strokes meet, the middle of each then hides the rim of the other, whichever comes
/// first.
constexpr float EDGE_DEPTH = 1.002F;

/// One stroke is two quads, from its middle out to either edge, drawn in one layer.
void AddStroke(const Silhouette::Line& line, const View& view, Color color, QuadList& strokes) {
    const Vec3 from = Lerp(line.from, view.eye, PULL), to = Lerp(line.to, view.eye, PULL);
    const Vec3 ahead = view.rotation * FORWARD;
    const float fromDepth = Dot(from - view.eye, ahead), toDepth = Dot(to - view.eye, ahead);
    const Vec3 onScreen = (to - view.eye) * fromDepth - (from - view.eye) * toDepth;
    if (SqrLength(onScreen) == 0) return;

    const Vec3 along = glm::normalize(onScreen) * (2 * RIM_WIDTH * std::min(view.spread.x, view.spread.y));
    const Vec3 across = Cross(ahead, along);
    // Reaching half a width past each end closes the notch at a corner.
    const Vec3 start = from - along * fromDepth / 2.0F, end = to + along * toDepth / 2.0F;
    const Pixel pixel = Pixel::From(color);
    const auto middle = [&](Vec3 position) {
        return QuadVertex{.position = position, .uv = {WIDTH / RIM_WIDTH, 0}, .color = pixel};
    };
    const auto edge = [&](Vec3 position) {
        return QuadVertex{
            .position = view.eye + (position - view.eye) * EDGE_DEPTH, .uv = {WIDTH / RIM_WIDTH, 1}, .color = pixel};
    };
    for (const float side : {-1.0F, 1.0F}) {
        const Vec3 out = across * side;
        strokes.Add({middle(start), edge(start + out * fromDepth), edge(end + out * toDepth), middle(end)});
    }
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
    _strokes.SetStyle({.rim = RIM});
    for (const auto& line : lines) AddStroke(line, queue.View(), _color, _strokes);
    queue.AddOutline(_strokes);
}

}
