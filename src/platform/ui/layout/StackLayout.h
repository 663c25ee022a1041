/*
 * Declares one layout body for both rows and columns, where the direction fixed at construction
 * tells which axis adds lengths up and which takes the largest. The two final classes do no more
 * than choose that direction.
 */
#pragma once

#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace Platform {

/// Children one after another: the body of `HorizontalLayout` and `VerticalLayout`.
class StackLayout : public LayoutGroup {
public:
    struct Setup {
        float spacing = 0;
        Padding padding = {};
        Alignment alignment = Alignment::Center;
        // Used for children whose LayoutElement is absent or leaves that axis unset.
        ChildSize childWidth = ChildSize::Keep;
        ChildSize childHeight = ChildSize::Keep;
    };

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) {
        // Spacing counts towards both the places and the preferred size, so the layout has to run
        // again.
        _spacing = spacing;
        Layout::Invalidate(GetObject());
    }

    float PreferredSize(Axis axis) const override;
    void Arrange(Axis axis) override;

protected:
    StackLayout(Axis direction, const Setup& setup);

private:
    ChildSize RuleFor(const RectTransform& item, Axis axis) const;
    float Measure(const RectTransform& item, Axis axis) const;
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);

    Axis _direction;
    float _spacing;
    ChildSize _childWidth;
    ChildSize _childHeight;
};

/// From left to right.
class HorizontalLayout final : public StackLayout {
public:
    explicit HorizontalLayout(const Setup& setup) : StackLayout(X_AXIS, setup) {}
};

/// From top to bottom.
class VerticalLayout final : public StackLayout {
public:
    explicit VerticalLayout(const Setup& setup) : StackLayout(Y_AXIS, setup) {}
};

}
