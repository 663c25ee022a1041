#include "platform/render/gles/LayerCache.h"

#include <algorithm>
#include <cstring>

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

/// Which of the screen's cells the layer's quads reach into, row after row, and what drawing them costs, in pixels of
/// plain colour.
std::pair<std::vector<bool>, float> Reach(const LayerCache::Layer& layer, glm::ivec2 cells) {
    std::vector<bool> reached(static_cast<size_t>(cells.x) * cells.y);
    float cost = 0;
    for (const auto& [style, firstQuad, quadCount] : layer.batches) {
        const float perPixel = style.texture ? PICTURE_COST : PLAIN_COST;
        for (int quad = firstQuad; quad < firstQuad + quadCount; ++quad) {
            Vec2 low(INFINITY), high(-INFINITY);
            for (int corner = 0; corner < 4; ++corner) {
                const Vec2 at(TransformPoint(layer.transform, layer.vertices[4UL * quad + corner].position));
                low = glm::min(low, at);
                high = glm::max(high, at);
            }
            low = glm::max(low, Vec2(0));
            high = glm::min(high, Vec2(layer.screen));
            if (low.x >= high.x || low.y >= high.y) continue;
            cost += (high.x - low.x) * (high.y - low.y) * perPixel;
            const glm::ivec2 first(glm::floor(low / float(CELL))), end(glm::ceil(high / float(CELL)));
            for (int y = first.y; y < std::min(end.y, cells.y); ++y) {
                for (int x = first.x; x < std::min(end.x, cells.x); ++x)
                    reached[static_cast<size_t>(y) * cells.x + x] = true;
            }
        }
    }
    return {std::move(reached), cost};
}

/// Sizes the layer up, and where it is worth a picture, lays out the picture's quads over the cells it reaches, a
/// rectangle for each run of them along a row, and the picture's place among the screen's pixels to hold them all.
void Plan(LayerCache::Layer& layer) {
    const glm::ivec2 cells = (layer.screen + CELL - 1) / CELL;
    const auto [reached, cost] = Reach(layer, cells);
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
    const Vec2 origin(layer.origin), size(layer.size);
    for (const Rect& run : runs) {
        layer.shown.Add({run.Center(), 0}, {run.Width() / 2, 0, 0}, {0, run.Height() / 2, 0}, Color::White(),
                        {(run.min - origin) / size, (run.max - origin) / size});
    }
}

}

void LayerCache::NextFrame() {
    ++_frame;
    std::erase_if(_layers, [&](const Layer& layer) { return layer.lastFrame < _frame - 1; });
}

LayerCache::Layer* LayerCache::Find(const QuadList& quads, const Mat4& toPixels, int first, int end,
                                    glm::ivec2 screen) {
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
        return layer.screen == screen && layer.transform == toPixels && layer.revisions == revisions &&
               SameVertices(layer.vertices, vertices) && SameBatches(layer.batches, batches);
    });
    if (alike == _layers.end()) {
        Layer& layer = _layers.emplace_back();
        layer.screen = screen;
        layer.transform = toPixels;
        layer.vertices.assign(vertices.begin(), vertices.end());
        layer.batches = std::move(batches);
        layer.revisions = std::move(revisions);
        layer.lastFrame = _frame;
        Plan(layer);
        return nullptr;
    }
    const bool isNew = alike->lastFrame == _frame && !alike->isPictured;
    alike->lastFrame = _frame;
    if (!alike->isWorthPicturing || isNew) return nullptr;
    const auto pictured = std::ranges::count_if(_layers, [](const Layer& layer) { return layer.isPictured; });
    return alike->isPictured || static_cast<size_t>(pictured) < MOST_PICTURES ? &*alike : nullptr;
}

void LayerCache::BeginPicture(Layer& layer) {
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
