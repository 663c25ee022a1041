/*
 * Compares a rectangle with a viewport in world space and hands the answer to a callback. The
 * callback runs on every check, changed or not, so a caller that wants only the changes must
 * remember the last answer.
 */
#pragma once

#include "foundation/Namespaces.h"
#include "platform/ui/RectTransform.h"

namespace Quillfern::inline UI::inline Culling::UICullingHelper {

inline Rect GetWorldRect(const RectTransform& rectTransform) {
    // Two opposite corners describe the rectangle only while it is not rotated in world space.
    return {rectTransform.WorldPoint(Anchor::BottomLeft), rectTransform.WorldPoint(Anchor::TopRight)};
}

/// Sharing an edge is not enough, and what has no area is never visible.
inline bool CalculateVisibility(const Ref<RectTransform>& rectTransform, const Ref<RectTransform>& viewPort) {
    // If either one is missing, the answer is hidden.
    if (!rectTransform || !viewPort) return false;
    const auto hasArea = [](const Rect& area) { return area.Width() > 0 && area.Height() > 0; };
    const Rect rect = GetWorldRect(*rectTransform);
    const Rect view = GetWorldRect(*viewPort);
    return hasArea(rect) && hasArea(view) && rect.Overlaps(view);
}

void CheckVisibility(const Ref<RectTransform>& rectTransform, const Ref<RectTransform>& viewPort,
                     std::invocable<bool> auto onChangeVisible) {
    onChangeVisible(CalculateVisibility(rectTransform, viewPort));
}

}
