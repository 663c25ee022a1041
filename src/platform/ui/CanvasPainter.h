#pragma once

#include <vector>

#include "platform/render/QuadList.h"

namespace Platform {

class Graphic;
struct Appearance;

/// Joins a canvas's graphics into few draws: a graphic moves back into an earlier batch of its style whenever nothing
/// in between overlaps it, so twenty rows of a list cost what one does.
class CanvasPainter {
public:
    /// Back to front.
    void Add(Graphic& graphic, const Appearance& appearance);
    /// Replaces what `quads` held, and starts afresh.
    void Finish(QuadList& quads);

private:
    /// Consecutive quads of one graphic.
    struct Piece {
        std::size_t batch = 0;
        std::size_t firstVertex = 0;
        std::size_t endVertex = 0;
        Rect bounds;
    };

    void AddPiece(QuadList::Style style, std::size_t firstVertex);
    std::size_t BatchFor(QuadList::Style style, const Rect& bounds);

    std::vector<QuadList::Style> _batches;
    std::vector<Piece> _pieces;
    std::vector<QuadVertex> _vertices;
};

}
