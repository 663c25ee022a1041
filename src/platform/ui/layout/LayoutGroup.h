#pragma once

#include <vector>

#include "platform/ui/Alignment.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/Layout.h"

namespace Platform {

/// Places its active children, taking over their anchors and positions.
class LayoutGroup : public Component, public ILayoutSource {
public:
    virtual void Arrange(Axis axis) = 0;
    void SetAlignment(Alignment alignment) {
        _alignment = alignment;
        Layout::Invalidate(GetObject());
    }

protected:
    LayoutGroup(Padding padding, Alignment alignment) : _padding(padding), _alignment(alignment) {}

    void OnEnable() override { Layout::Invalidate(GetObject()); }
    void OnChildrenChanged() override { Layout::Invalidate(GetObject()); }

    std::vector<RectTransform*> Items() const;
    float TotalPadding(Axis axis) const { return _padding.Total()[axis]; }
    /// The group's size inside its padding.
    float Room(Axis axis) const;
    /// Where something of that length starts once it is aligned, counted from the left or the top.
    float AlignedStart(Axis axis, float length) const;
    static void Place(RectTransform& item, Axis axis, float start, float length);

private:
    Padding _padding;
    Alignment _alignment;
};

}
