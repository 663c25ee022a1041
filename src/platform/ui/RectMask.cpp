/*
 * Narrows an appearance's clip to this object's rectangle, so nested masks only ever shrink it.
 */
#include "platform/ui/RectMask.h"

#include "platform/ui/RectTransform.h"

namespace Platform {

void RectMask::Modify(Appearance& appearance) const {
    const Ref<RectTransform> rect = GetObject().Get<RectTransform>();
    if (!rect) return;

    const Vec2 from = TransformPoint(appearance.worldToPaint, rect->WorldPoint(Anchor::BottomLeft));
    const Vec2 to = TransformPoint(appearance.worldToPaint, rect->WorldPoint(Anchor::TopRight));
    Rect clip{glm::min(from, to), glm::max(from, to)};
    if (appearance.clip) {
        clip.min = glm::max(clip.min, appearance.clip->min);
        // Masks that do not overlap give an empty clip, as the maximum is kept from falling below
        // the minimum.
        clip.max = glm::max(clip.min, glm::min(clip.max, appearance.clip->max));
    }
    appearance.clip = clip;
}

}
