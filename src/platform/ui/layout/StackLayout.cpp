/*
 * Lines items up along one axis and aligns each by itself on the other. RuleFor decides how an
 * item is sized, Measure turns that into a length, and both the preferred size and the arranging
 * build on these two.
 */
#include "platform/ui/layout/StackLayout.h"

#include <algorithm>

#include "platform/ui/layout/ContentSizeFitter.h"

namespace Platform {

StackLayout::StackLayout(Axis direction, const Setup& setup)
    : LayoutGroup(setup.padding, setup.alignment),
      _direction(direction),
      _spacing(setup.spacing),
      _childWidth(setup.childWidth),
      _childHeight(setup.childHeight) {}

float StackLayout::PreferredSize(Axis axis) const {
    const std::vector<RectTransform*> items = Items();
    float length = axis == _direction && !items.empty() ? _spacing * static_cast<float>(items.size() - 1) : 0;
    for (const RectTransform* item : items) {
        length = axis == _direction ? length + Measure(*item, axis) : std::max(length, Measure(*item, axis));
    }
    return length + TotalPadding(axis);
}

void StackLayout::Arrange(Axis axis) { axis == _direction ? ArrangeAlong() : ArrangeAcross(axis); }

ChildSize StackLayout::RuleFor(const RectTransform& item, Axis axis) const {
    const Ref<ContentSizeFitter> fitter = item.GetObject().Get<ContentSizeFitter>();
    // A fitter in control of this axis comes first, as a length set by the group would compete
    // with the one it sets.
    if (fitter && fitter->Controls(axis)) return ChildSize::Preferred;

    const Ref<LayoutElement> element = item.GetObject().Get<LayoutElement>();
    const LayoutElement::Setup wishes = element ? element->Wishes() : LayoutElement::Setup();
    return axis == X_AXIS ? wishes.width.value_or(_childWidth) : wishes.height.value_or(_childHeight);
}

float StackLayout::Measure(const RectTransform& item, Axis axis) const {
    const ChildSize rule = RuleFor(item, axis);
    const Ref<ILayoutSource> source = item.GetObject().Get<ILayoutSource>();
    if (rule != ChildSize::Keep && source) return source->PreferredSize(axis);
    // A filler without a source asks for nothing, so its current size, itself set by an earlier
    // pass, does not feed back into the preferred size.
    return rule == ChildSize::Fill ? 0 : item.Size()[axis];
}

void StackLayout::ArrangeAlong() {
    const std::vector<RectTransform*> items = Items();
    const auto fills = [this](const RectTransform* item) { return RuleFor(*item, _direction) == ChildSize::Fill; };
    const auto fillers = static_cast<float>(std::ranges::count_if(items, fills));

    // Starts at minus one spacing because the loop adds one per item: three items of 50 with
    // spacing 10 give -10 + 180 = 170.
    float taken = -_spacing;
    for (const RectTransform* item : items) taken += _spacing + (fills(item) ? 0 : Measure(*item, _direction));
    // With a room of 300, 170 taken and two fillers, each gets 65. When the others already
    // overflow the room, fillers shrink to 0.
    const float share = fillers > 0 ? std::max(0.0F, Room(_direction) - taken) / fillers : 0;

    float start = AlignedStart(_direction, taken + share * fillers);
    for (RectTransform* item : items) {
        const float length = fills(item) ? share : Measure(*item, _direction);
        Place(*item, _direction, start, length);
        start += length + _spacing;
    }
}

void StackLayout::ArrangeAcross(Axis axis) {
    for (RectTransform* item : Items()) {
        const float length = RuleFor(*item, axis) == ChildSize::Fill ? Room(axis) : Measure(*item, axis);
        Place(*item, axis, AlignedStart(axis, length), length);
    }
}

}
