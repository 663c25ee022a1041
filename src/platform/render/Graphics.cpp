#include "platform/render/Graphics.h"

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/Mesh.h"
#include "platform/render/Rehearsal.h"
#include "platform/render/Renderer.h"
#include "platform/render/mesh/MeshData.h"
#include "platform/scene/LiveList.h"
#include "platform/system/Application.h"
#include "platform/system/Screen.h"

namespace Platform {
namespace {

/// A long lens, moved until the model is in the middle and just fits.
View Frame(const MeshData& model, const Portrait& portrait) {
    constexpr float FIELD_OF_VIEW = 24;
    constexpr float MARGIN = 1.04F;
    const Vec2 size(portrait.width, portrait.height);
    View view{.rotation = Euler(portrait.view), .size = size, .spread = View::SpreadFor(size, FIELD_OF_VIEW)};

    // Each side of the view's pyramid is pushed out until it touches the model.
    const Quat back = Inverse(view.rotation);
    const Vec2 slope = view.spread / MARGIN;
    Vec2 low(INFINITY), high(-INFINITY);
    for (const MeshVertex& vertex : model.vertices) {
        const Vec3 seen = back * vertex.position;
        low = glm::min(low, Vec2(seen) + slope * seen.z);
        high = glm::max(high, Vec2(seen) - slope * seen.z);
    }
    const Vec2 distance = (high - low) / (2.0F * slope);
    view.eye = view.rotation * Vec3((low + high) / 2.0F, -std::max(distance.x, distance.y));
    view.spread /= portrait.zoom;
    view.farClip = Distance(view.eye, model.bounds.Center()) + Length(model.bounds.Size());
    view.nearClip = view.farClip / 100;
    return view;
}

}

void Graphics::DrawFrame() {
    if (!_device || _skipsFrames) return;
    if (std::exchange(_isRehearsalDue, false)) {
        Log::Guard(Rehearse);
        _hasRehearsed = true;
        // So long a frame says nothing of how long the game's frames take.
        _frameStart = std::chrono::steady_clock::now();
    }
    DrawScreen(FrameQuality());
    _isShowingDue = true;
    _isBusyTimed = true;
}

void Graphics::SetAdaptsQuality(bool adapts) {
    // A smaller world is drawn in ways that the rehearsal prepares only for a game whose quality adapts.
    if (adapts && !_adaptsQuality && _hasRehearsed) _isRehearsalDue = true;
    _adaptsQuality = adapts;
    _isBusyTimed = false;
    _quality = AdaptiveQuality(1.0 / Application::TargetFrameRate());
}

void Graphics::BeginFrame() {
    // A frame that is still waiting to be shown was busy until now: the game had no time to wait.
    EndBusyTime();
    _frameStart = std::chrono::steady_clock::now();
}

void Graphics::EndBusyTime() {
    if (!std::exchange(_isBusyTimed, false) || !_adaptsQuality) return;
    _quality.Observe(std::chrono::duration<double>(std::chrono::steady_clock::now() - _frameStart).count());
}

Bitmap Graphics::Capture(const Quality& quality) {
    if (!_device) return {Screen::Width(), Screen::Height()};
    DrawScreen(quality);
    return _device->ReadPixels();
}

Bitmap Graphics::Render(const View& view) {
    if (!_device) return {static_cast<int>(view.size.x), static_cast<int>(view.size.y)};
    ShowDrawnFrame();
    DrawQueue queue(view.size, view);
    Gather(queue);
    queue.Flush(*_device, _lighting, DrawQueue::Omit::Screen);
    return _device->ReadPixels();
}

Bitmap Graphics::Render(const Mesh& model, const Portrait& portrait) {
    if (!_device || model.Data().vertices.empty()) return {portrait.width, portrait.height};
    ShowDrawnFrame();
    const View view = Frame(model.Data(), portrait);
    const Mat4 inPlace(1);
    DrawQueue queue(view.size, view);
    queue.AddMesh(model.Data(), {&inPlace, 1});

    // The key light follows the camera, so that the side which shows is the bright one.
    Platform::Lighting studio{.hazePerMetre = 0};
    studio.towardKey = Euler(0, portrait.view.y, 0) * studio.towardKey;
    queue.Flush(*_device, studio, DrawQueue::Omit::ScreenAndSky);
    return _device->ReadPixels();
}

void Graphics::Gather(DrawQueue& queue) {
    const std::vector<Renderer*> renderers = LiveList<Renderer>::All();
    for (Renderer* renderer : renderers) {
        queue.SetSource(&renderer->GetObject());
        Log::Guard([&] { renderer->Submit(queue); });
    }
    queue.SetSource(nullptr);
    Log::Guard([&] { OnDraw(queue); });
}

void Graphics::Rehearse() {
    ShowDrawnFrame();
    // A driver prepares each program anew for a world that is not anti-aliased, as it is under a blind, which has
    // programs of its own, and as it may be without one when the quality adapts, as well as its stretching of a world
    // drawn smaller.
    QuadList blind;
    blind.Add(Vec3(0), RIGHT * Screen::Size().x, UP * Screen::Size().y, Color::Black().WithAlpha(0.75F));
    struct Round {
        bool isDimmed;
        Quality quality;
    };
    std::vector<Round> rounds{{false, FULL_QUALITY}, {true, FULL_QUALITY}};
    if (_adaptsQuality) {
        rounds.push_back({false, AdaptiveQuality::LEVELS[1]});
        rounds.push_back({false, AdaptiveQuality::LEVELS.back()});
    }
    Rehearsal rehearsal;
    OnRehearse(rehearsal);
    for (const auto& [isDimmed, quality] : rounds) {
        // A layer of quads in a world that is not anti-aliased is drawn from a picture of it, by programs of their
        // own, once it is drawn alike in two frames in a row.
        const int frames = isDimmed || quality.isAntiAliased ? 1 : 3;
        for (int frame = 0; frame < frames; ++frame) {
            DrawQueue queue(Screen::Size(), View{.size = Screen::Size()}, quality);
            rehearsal.Submit(queue);
            if (isDimmed) queue.AddScreen(blind, Mat4(1), 0);
            queue.Flush(*_device, _lighting, DrawQueue::Omit::Nothing);
        }
    }
}

void Graphics::DrawScreen(const Quality& quality) {
    const Ref<Camera> camera = Camera::Main();
    DrawQueue queue(Screen::Size(), camera ? std::optional(camera->ViewFor(Screen::Size())) : std::nullopt, quality);
    Gather(queue);
    ShowDrawnFrame();
    _stats = queue.Flush(*_device, _lighting, DrawQueue::Omit::Nothing);
}

void Graphics::ShowDrawnFrame() {
    if (!std::exchange(_isShowingDue, false)) return;
    _device->Present();
    EndBusyTime();
}

}
