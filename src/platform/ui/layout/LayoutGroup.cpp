/*
 * Gathers the children a group may place and converts between distances from its top left corner
 * and anchored positions.
 */
#include "platform/ui/layout/LayoutGroup.h"

#include "platform/ui/layout/LayoutElement.h"

namespace Platform {

std::vector<RectTransform*> LayoutGroup::Items() const {
    std::vector<RectTransform*> items;
    for (int i = 0; i < GetObject().ChildCount(); ++i) {
        const Object& child = GetObject().Child(i);
        const Ref<LayoutElement> element = child.Get<LayoutElement>();
        if (!child.IsActiveSelf() || (element && element->Wishes().isIgnored)) continue;
        if (const Ref<RectTransform> rect = child.Get<RectTransform>()) items.push_back(rect.Get());
    }
    return items;
}

float LayoutGroup::Room(Axis axis) const { return GetObject().Get<RectTransform>()->Size()[axis] - TotalPadding(axis); }

float LayoutGroup::AlignedStart(Axis axis, float length) const {
    // Negative when the content is longer than the room; at a fraction of 0.5 it then overhangs
    // both ends equally.
    const float spare = Room(axis) - length;
    const Vec2 fraction = FractionOf(_alignment);
    return axis == X_AXIS ? _padding.left + spare * fraction.x : _padding.top + spare * (1 - fraction.y);
}

void LayoutGroup::Place(RectTransform& item, Axis axis, float start, float length) {
    RectLayout layout = item.Layout();
    layout.anchorMin[axis] = layout.anchorMax[axis] = Anchor::TopLeft[axis];
    layout.sizeDelta[axis] = length;
    // Positions grow upwards. An item 30 high that starts 10 below the top has its lower edge at
    // -40, and a pivot of 0.5 puts its position at -25.
    layout.position[axis] = (axis == X_AXIS ? start : -start - length) + length * layout.pivot[axis];
    item.SetLayout(layout);
}

}
