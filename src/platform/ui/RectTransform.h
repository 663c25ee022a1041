#pragma once

#include "platform/core/Event.h"
#include "platform/core/Geometry.h"
#include "platform/scene/Object.h"

namespace Platform {

/// Points of a rectangle, as fractions of it.
namespace Anchor {
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 Bottom{0.5F, 0};
inline constexpr Vec2 BottomRight{1, 0};
inline constexpr Vec2 Left{0, 0.5F};
inline constexpr Vec2 Center{0.5F, 0.5F};
inline constexpr Vec2 Right{1, 0.5F};
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 Top{0.5F, 1};
inline constexpr Vec2 TopRight{1, 1};
}

/// How a rectangle sits in its parent's.
struct RectLayout {
    /// Fractions of the parent. Where they differ, the rectangle stretches with it.
    Vec2 anchorMin = Anchor::Center;
    Vec2 anchorMax = Anchor::Center;
    /// The fraction of the rectangle at which its object stands, and about which it turns and scales.
    Vec2 pivot = Anchor::Center;
    /// From the anchors to the pivot.
    Vec2 position{0};
    /// Added to the distance between the anchors; with both on one point, simply the size.
    Vec2 sizeDelta{100};

    /// A fixed size, with its own `anchor` point at `offset` from the parent's.
    static RectLayout At(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, anchor, offset, size}; }
    /// Between two fractions of the parent, moved inwards at the bottom left and the top right.
    static RectLayout Between(Vec2 anchorMin, Vec2 anchorMax, Vec2 insetMin = Vec2(0), Vec2 insetMax = Vec2(0)) {
        return {anchorMin, anchorMax, Anchor::Center, (insetMin - insetMax) * 0.5F, -(insetMin + insetMax)};
    }
    static RectLayout Fill(float margin = 0) { return Between(Vec2(0), Vec2(1), Vec2(margin), Vec2(margin)); }
};

/// Gives an object a rectangle in its x-y plane. The pivot is the object's position, so moving either moves both;
/// every change takes effect at once, for the children too.
class RectTransform final : public Component {
public:
    /// Gives the object a rectangle, or lays out the one it has anew.
    static RectTransform& Place(Object& object, const RectLayout& layout);
    static RectTransform& AddChild(Object& parent, std::string name, const RectLayout& layout = RectLayout::Fill());

    RectLayout Layout() const;
    void SetLayout(const RectLayout& layout);

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    Vec2 SizeDelta() const { return _sizeDelta; }
    Vec2 AnchoredPosition() const { return Vec2(GetObject().LocalPosition()) - _anchorPoint; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetSizeDelta(Vec2 sizeDelta);
    void SetAnchoredPosition(Vec2 position);

    /// From each anchor to its corner.
    Vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const { return _rect.Size(); }
    /// Whatever the anchors are.
    void SetSize(Vec2 size) { SetSizeDelta(_sizeDelta + size - Size()); }
    /// In the object's own space.
    const Rect& LocalRect() const { return _rect; }
    /// The world position of the point at that fraction of the rectangle.
    Vec3 WorldPoint(Vec2 fraction = Anchor::Center) const;

    /// Raised when `LocalRect` has changed, after the children have followed.
    Event<> OnResized;

protected:
    void OnParentChanged() override { Refresh(AnchoredPosition()); }

private:
    void Refresh(Vec2 anchoredPosition);

    Vec2 _anchorMin = Anchor::Center;
    Vec2 _anchorMax = Anchor::Center;
    Vec2 _pivot = Anchor::Center;
    Vec2 _sizeDelta{0};
    /// Where the anchored position counts from, in the parent's space.
    Vec2 _anchorPoint{0};
    Rect _rect;
};

}
