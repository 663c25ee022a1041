/*
 * Gathers the quads of a canvas's graphics in canvas space, then writes them out grouped by style.
 * Add expects graphics back to front, turns each batch of one into a piece with its bounds, and
 * gives that piece a batch number at once. Finish must follow the last Add: it sorts the pieces by
 * that number and empties the working lists for the next round.
 */
#include "platform/ui/CanvasPainter.h"

#include <algorithm>

#include "platform/ui/Appearance.h"
#include "platform/ui/Graphic.h"

namespace Platform {
namespace {

// Below this, even an opaque vertex's alpha would truncate to 0.
constexpr float FAINTEST = 1.0F / 255;

/// Drained of colour and of some contrast, so that white dims and dark text stays readable.
Pixel Greyed(Pixel pixel) {
    constexpr int MIDDLE = 165;
    const int brightness = (3 * pixel.r + 6 * pixel.g + pixel.b) / 10;
    // White gives 165 + 90 * 7 / 10 = 228 and black gives 165 - 115 = 50, so the result always
    // fits a byte.
    const auto grey = static_cast<std::uint8_t>(MIDDLE + (brightness - MIDDLE) * 7 / 10);
    return {grey, grey, grey, pixel.a};
}

}

void CanvasPainter::Add(Graphic& graphic, const Appearance& appearance) {
    const float alpha = Clamp01(appearance.alpha * graphic.Color().a);
    if (alpha < FAINTEST) return;

    const Mat4 toPaint = appearance.worldToPaint * graphic.GetObject().LocalToWorld();
    const QuadList& quads = graphic.Quads();
    for (const QuadList::Batch& batch : quads.Batches()) {
        const std::size_t firstVertex = _vertices.size();
        for (QuadVertex vertex : quads.Vertices().subspan(4UL * batch.firstQuad, 4UL * batch.quadCount)) {
            vertex.position = TransformPoint(toPaint, vertex.position) * appearance.dipScale + appearance.dipOffset;
            // The graphic's own alpha joins here and not in its quads, so a fade needs no rebuild.
            vertex.color.a = static_cast<std::uint8_t>(static_cast<float>(vertex.color.a) * alpha);
            if (appearance.isGreyed) vertex.color = Greyed(vertex.color);
            _vertices.push_back(vertex);
        }
        QuadList::Style style = batch.style;
        style.clip = appearance.clip;
        AddPiece(std::move(style), firstVertex);
    }
}

void CanvasPainter::Finish(QuadList& quads) {
    quads.Clear();
    // Stable, so that overlapping pieces which share a batch keep their back-to-front order.
    std::ranges::stable_sort(_pieces, {}, &Piece::batch);
    for (const Piece& piece : _pieces) {
        quads.SetStyle(_batches[piece.batch]);
        for (std::size_t i = piece.firstVertex; i < piece.endVertex; i += 4) {
            quads.Add({_vertices[i], _vertices[i + 1], _vertices[i + 2], _vertices[i + 3]});
        }
    }
    _batches.clear();
    _pieces.clear();
    _vertices.clear();
}

void CanvasPainter::AddPiece(QuadList::Style style, std::size_t firstVertex) {
    Rect bounds{_vertices.back().position, _vertices.back().position};
    for (const QuadVertex& vertex : std::span(_vertices).subspan(firstVertex)) {
        bounds = {glm::min(bounds.min, Vec2(vertex.position)), glm::max(bounds.max, Vec2(vertex.position))};
    }
    // The vertices of a piece dropped here stay in the list, but no piece refers to them, so
    // Finish passes over them.
    if (style.clip && !style.clip->Overlaps(bounds)) return;
    _pieces.push_back({BatchFor(std::move(style), bounds), firstVertex, _vertices.size(), bounds});
}

// The search starts at the highest batch that holds an overlapping piece, since any earlier one
// would be drawn beneath it. With rows that don't overlap, each a background under a text of
// another style, the first row opens batches 0 and 1, and later rows join them.
std::size_t CanvasPainter::BatchFor(QuadList::Style style, const Rect& bounds) {
    std::size_t batch = 0;
    for (const Piece& piece : _pieces) {
        if (piece.bounds.Overlaps(bounds)) batch = std::max(batch, piece.batch);
    }
    while (batch < _batches.size() && _batches[batch] != style) ++batch;
    if (batch == _batches.size()) _batches.push_back(std::move(style));
    return batch;
}

}
