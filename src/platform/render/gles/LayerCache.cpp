#include "platform/render/gles/LayerCache.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <utility>

namespace Platform {
namespace {

/// The picture is drawn over squares of this many pixels a side that any quad of the layer reaches into.
constexpr int CELL = 16;
/// At most this many are kept, each as large as the bounds of the cells that its layer reaches into.
constexpr size_t MOST_PICTURES = 8;
/// A quad's pixel costs a software renderer about this many of the picture's, which are read as they are: one of
/// plain colour about as much, one of a picture or of text about half as much again.
constexpr float PLAIN_COST = 1;
constexpr float PICTURE_COST = 1.5F;
/// How much dearer the quads must be than the picture, which also costs a frame to make. The quads' small pieces and
/// edges cost more than the area tells.
constexpr float WORTHWHILE = 1;

bool SameVertices(std::span<const QuadVertex> one, std::span<const QuadVertex> other) {
    return one.size() == other.size() && std::memcmp(one.data(), other.data(), one.size_bytes()) == 0;
}

bool SameBatches(std::span<const QuadList::Batch> one, std::span<const QuadList::Batch> other) {
    return std::ranges::equal(one, other, [](const QuadList::Batch& a, const QuadList::Batch& b) {
        return a.style == b.style && a.firstQuad == b.firstQuad && a.quadCount == b.quadCount;
    });
}

/// The pixels within the screen that hold those points, or none where one lies behind the eye.
std::optional<Rect> PixelsOf(std::span<const Vec3> points, const Mat4& toPixels, glm::ivec2 screen) {
    Vec2 low(INFINITY), high(-INFINITY);
    for (const Vec3& point : points) {
        const Vec4 at = toPixels * Vec4(point, 1);
        if (at.w < 1e-6F) return std::nullopt;
        low = glm::min(low, Vec2(at) / at.w);
        high = glm::max(high, Vec2(at) / at.w);
    }
    return Rect{glm::max(low, Vec2(0)), glm::min(high, Vec2(screen))};
}

/// Marks the cells that those pixels reach into.
void MarkCells(const Rect& pixels, glm::ivec2 cells, std::vector<bool>& reached) {
    if (pixels.min.x >= pixels.max.x || pixels.min.y >= pixels.max.y) return;
    const glm::ivec2 first(glm::floor(pixels.min / float(CELL))), end(glm::ceil(pixels.max / float(CELL)));
    for (int y = first.y; y < std::min(end.y, cells.y); ++y) {
        for (int x = first.x; x < std::min(end.x, cells.x); ++x) reached[static_cast<size_t>(y) * cells.x + x] = true;
    }
}

/// Which of the screen's cells the layer's picture must hold, row after row, and what drawing its quads costs, in
/// pixels of plain colour; none where it cannot be pictured. A layer in the world is drawn from its picture through
/// one rectangle of its own plane, which holds all of its quads, and the picture must hold all of that.
std::optional<std::pair<std::vector<bool>, float>> Reach(LayerCache::Layer& layer, glm::ivec2 cells) {
    std::vector<bool> reached(static_cast<size_t>(cells.x) * cells.y);
    float cost = 0;
    for (const auto& [style, firstQuad, quadCount] : layer.batches) {
        const float perPixel = style.texture ? PICTURE_COST : PLAIN_COST;
        for (int quad = firstQuad; quad < firstQuad + quadCount; ++quad) {
            std::array<Vec3, 4> corners;
            for (size_t corner = 0; corner < 4; ++corner)
                corners[corner] = layer.vertices[4UL * quad + corner].position;
            const auto pixels = PixelsOf(corners, layer.transform, layer.screen);
            if (!pixels) return std::nullopt;
            cost += pixels->Area() * perPixel;
            if (!layer.plane) MarkCells(*pixels, cells, reached);
        }
    }
    if (layer.plane) {
        const auto [min, max] = *layer.plane;
        const Vec3 corners[] = {{min, 0}, {min.x, max.y, 0}, {max, 0}, {max.x, min.y, 0}};
        const auto pixels = PixelsOf(corners, layer.transform, layer.screen);
        if (!pixels) return std::nullopt;
        MarkCells(*pixels, cells, reached);
    }
    return std::pair(std::move(reached), cost);
}

/// The rectangle of their own plane that holds all of a layer's quads, where they all lie at nought in it, but for
/// what placing them there leaves over.
std::optional<Rect> PlaneOf(std::span<const QuadVertex> vertices) {
    constexpr float FLATNESS = 1e-4F;
    Rect plane{Vec2(INFINITY), Vec2(-INFINITY)};
    float farthest = 0;
    for (const QuadVertex& vertex : vertices) {
        farthest = std::max(farthest, std::abs(vertex.position.z));
        plane = {glm::min(plane.min, Vec2(vertex.position)), glm::max(plane.max, Vec2(vertex.position))};
    }
    if (farthest > FLATNESS * std::max({plane.Width(), plane.Height(), 1.0F})) return std::nullopt;
    return plane;
}

/// Sizes the layer up, and where it is worth a picture, lays out the picture's quads over the cells it reaches, a
/// rectangle for each run of them along a row, and the picture's place among the screen's pixels to hold them all.
void Plan(LayerCache::Layer& layer) {
    const glm::ivec2 cells = (layer.screen + CELL - 1) / CELL;
    const auto reach = Reach(layer, cells);
    if (!reach) return;
    const auto& [reached, cost] = *reach;
    std::vector<Rect> runs;
    float covered = 0;
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (int y = 0; y < cells.y; ++y) {
        for (int x = 0; x < cells.x;) {
            if (!reached[static_cast<size_t>(y) * cells.x + x]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < cells.x && reached[static_cast<size_t>(y) * cells.x + x]) ++x;
            const Rect run{Vec2(start, y) * float(CELL), glm::min(Vec2(x, y + 1) * float(CELL), Vec2(layer.screen))};
            covered += run.Area();
            bounds = {glm::min(bounds.min, run.min), glm::max(bounds.max, run.max)};
            runs.push_back(run);
        }
    }
    layer.isWorthPicturing = covered > 0 && cost >= WORTHWHILE * covered;
    if (!layer.isWorthPicturing) return;
    layer.origin = glm::ivec2(bounds.min);
    layer.size = glm::ivec2(bounds.Size());
    if (layer.plane) {
        layer.shown.Add({layer.plane->Center(), 0}, {layer.plane->Width() / 2, 0, 0}, {0, layer.plane->Height() / 2, 0},
                        Color::White());
        return;
    }
    const Vec2 origin(layer.origin), size(layer.size);
    for (const Rect& run : runs) {
        layer.shown.Add({run.Center(), 0}, {run.Width() / 2, 0, 0}, {0, run.Height() / 2, 0}, Color::White(),
                        {(run.min - origin) / size, (run.max - origin) / size});
    }
}

}

void LayerCache::NextFrame() {
    ++_frame;
    std::erase_if(_layers, [&](Layer& layer) {
        if (layer.lastFrame >= _frame - 1) return false;
        if (layer.isPictured) _spares.push_front({layer.size, std::move(layer.picture), std::move(layer.frame)});
        return true;
    });
    if (_spares.size() > MOST_PICTURES) _spares.resize(MOST_PICTURES);
}

LayerCache::Layer* LayerCache::Find(const QuadList& quads, const Mat4& toPixels, int first, int end, glm::ivec2 screen,
                                    bool isInWorld) {
    const std::span<const QuadVertex> vertices = quads.Vertices().subspan(4UL * first, 4UL * (end - first));
    std::vector<QuadList::Batch> batches;
    std::vector<int> revisions;
    for (const auto& [style, firstInBatch, countInBatch] : quads.Batches()) {
        const int from = std::max(first, firstInBatch), to = std::min(end, firstInBatch + countInBatch);
        if (from >= to) continue;
        batches.push_back({style, from - first, to - from});
        revisions.push_back(style.texture ? style.texture->Revision() : 0);
    }

    const auto alike = std::ranges::find_if(_layers, [&](const Layer& layer) {
        return layer.screen == screen && layer.isInWorld == isInWorld && layer.transform == toPixels &&
               layer.revisions == revisions && SameVertices(layer.vertices, vertices) &&
               SameBatches(layer.batches, batches);
    });
    if (alike == _layers.end()) {
        Layer& layer = _layers.emplace_back();
        layer.screen = screen;
        layer.transform = toPixels;
        layer.vertices.assign(vertices.begin(), vertices.end());
        layer.batches = std::move(batches);
        layer.revisions = std::move(revisions);
        layer.lastFrame = _frame;
        layer.isInWorld = isInWorld;
        return nullptr;
    }
    const bool isNew = alike->lastFrame == _frame && !alike->isPictured;
    alike->lastFrame = _frame;
    if (isNew) return nullptr;
    // Only a layer that holds still is sized up: particles and whatever the eye passes change every frame.
    if (!std::exchange(alike->isPlanned, true)) {
        if (isInWorld) alike->plane = PlaneOf(alike->vertices);
        if (!isInWorld || alike->plane) Plan(*alike);
    }
    if (!alike->isWorthPicturing) return nullptr;
    const auto pictured = std::ranges::count_if(_layers, [](const Layer& layer) { return layer.isPictured; });
    return alike->isPictured || static_cast<size_t>(pictured) < MOST_PICTURES ? &*alike : nullptr;
}

void LayerCache::BeginPicture(Layer& layer) {
    const auto spare = std::ranges::find(_spares, layer.size, &Spare::size);
    if (!layer.isPictured && spare != _spares.end()) {
        layer.picture = std::move(spare->picture);
        layer.frame = std::move(spare->frame);
        _spares.erase(spare);
        layer.isPictured = true;
    }
    if (!layer.isPictured) {
        glBindTexture(GL_TEXTURE_2D, layer.picture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, layer.size.x, layer.size.y);
        glBindFramebuffer(GL_FRAMEBUFFER, layer.frame);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, layer.picture, 0);
        layer.isPictured = true;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, layer.frame);
    // The screen's pixels where they are, less those outside the picture.
    glViewport(-layer.origin.x, -layer.origin.y, layer.screen.x, layer.screen.y);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

}
