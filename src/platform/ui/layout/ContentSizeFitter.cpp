/*
 * Sets a rectangle's size on one controlled axis to what its layout source prefers, and leaves the
 * other axis as it was.
 */
#include "platform/ui/layout/ContentSizeFitter.h"

#include "platform/ui/RectTransform.h"

namespace Platform {

void ContentSizeFitter::Fit(Axis axis) {
    const Ref<ILayoutSource> source = GetObject().Get<ILayoutSource>();
    const Ref<RectTransform> rect = GetObject().Get<RectTransform>();
    if (!Controls(axis) || !source || !rect) return;

    Vec2 size = rect->Size();
    size[axis] = source->PreferredSize(axis);
    rect->SetSize(size);
}

}
