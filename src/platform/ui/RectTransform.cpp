/*
 * Derives an object's rectangle from its parent's rectangle, the anchors, the pivot and the size
 * delta. Setters that affect the shape store their values and call Refresh, which places the
 * object and, if its rectangle changed, refreshes the children, invalidates the layout and raises
 * OnResized. The position itself is kept only in the object.
 */
#include "platform/ui/RectTransform.h"

#include "platform/ui/layout/Layout.h"

namespace Platform {

RectTransform& RectTransform::Place(Object& object, const RectLayout& layout) {
    auto& rect = object.GetOrAdd<RectTransform>();
    rect.SetLayout(layout);
    return rect;
}

RectTransform& RectTransform::AddChild(Object& parent, std::string name, const RectLayout& layout) {
    return Place(parent.AddChild(std::move(name)), layout);
}

RectLayout RectTransform::Layout() const { return {_anchorMin, _anchorMax, _pivot, AnchoredPosition(), _sizeDelta}; }

void RectTransform::SetLayout(const RectLayout& layout) {
    _anchorMin = layout.anchorMin;
    _anchorMax = layout.anchorMax;
    _pivot = layout.pivot;
    _sizeDelta = layout.sizeDelta;
    Refresh(layout.position);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) { SetLayout({min, max, _pivot, AnchoredPosition(), _sizeDelta}); }

void RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Refresh(AnchoredPosition());
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    if (std::exchange(_sizeDelta, sizeDelta) != sizeDelta) Refresh(AnchoredPosition());
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Object& object = GetObject();
    object.SetLocalPosition({_anchorPoint + position, object.LocalPosition().z});
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    _sizeDelta = max - min;
    // Inverse of OffsetMin: offsets of 10 and -10 give a size delta of -20 and, with a centred
    // pivot, position 0.
    Refresh(min + _sizeDelta * _pivot);
}

Vec3 RectTransform::WorldPoint(Vec2 fraction) const { return GetObject().TransformPoint({_rect.At(fraction), 0}); }

void RectTransform::Refresh(Vec2 anchoredPosition) {
    const Object& object = GetObject();
    const Ref<RectTransform> parent = object.Parent() ? object.Parent()->Get<RectTransform>() : nullptr;
    const Rect outer = parent ? parent->_rect : Rect();
    const Rect anchors{outer.At(_anchorMin), outer.At(_anchorMax)};
    // Must be set before SetAnchoredPosition, which adds it.
    _anchorPoint = anchors.At(_pivot);
    SetAnchoredPosition(anchoredPosition);

    const Vec2 size = anchors.Size() + _sizeDelta;
    const Rect rect{-size * _pivot, size * (1.0F - _pivot)};
    // Children depend only on this rectangle, so a mere move stops here.
    if (std::exchange(_rect, rect) == rect) return;
    for (int i = 0; i < object.ChildCount(); ++i) {
        // The child's position is read against its old anchor point, so it keeps its distance when
        // the anchor moves.
        if (const auto child = object.Child(i).Get<RectTransform>()) child->Refresh(child->AnchoredPosition());
    }
    Platform::Layout::Invalidate(object);
    OnResized();
}

}
