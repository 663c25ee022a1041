/*
 * Keeps a graphic's quads until its rectangle or colour changes, and rebuilds them when asked for.
 */
#include "platform/ui/Graphic.h"

namespace Platform {

RectTransform& Graphic::RectTransform() const {
    const auto rect = GetObject().Get<Platform::RectTransform>();
    return rect ? *rect : RectTransform::Place(GetObject(), RectLayout::Fill());
}

void Graphic::SetColor(Platform::Color color) {
    // With the alphas made equal first, Change sees a difference only in the other channels, so a
    // pure fade keeps the quads.
    SetAlpha(color.a);
    Change(_color, color);
}

const QuadList& Graphic::Quads() {
    Change(_builtFor, RectTransform().LocalRect());
    if (std::exchange(_isStale, false)) {
        _quads.Clear();
        OnPopulateMesh(_quads, _builtFor, _color.WithAlpha(1));
    }
    return _quads;
}

}
