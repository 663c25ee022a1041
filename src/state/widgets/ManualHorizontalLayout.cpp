/*
 * Places the active elements side by side and fits the row's width to them. SetDirty opens a short
 * span of frames, and Update does the work until it has passed. Labels are sized first, because
 * the positions add up the elements' widths.
 */
#include "state/widgets/ManualHorizontalLayout.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace Orvanstead {
namespace {

bool IsSwitchedOn(const Ref<Component>& component) { return component && component->GetObject().IsActiveSelf(); }

void SetWidth(RectTransform& rectangle, float width) { rectangle.SetSize({width, rectangle.Size().y}); }

}

void ManualHorizontalLayout::SetDirty() { _updateFinishFrame = Time::FrameCount() + UPDATE_FRAME; }

void ManualHorizontalLayout::Update() {
    // Marked dirty in frame 10, the row is still laid out in frame 13 and left alone from 14 on.
    if (_updateFinishFrame < Time::FrameCount()) return;
    for (const Ref<Label>& label : _setup.tmpList) {
        if (IsSwitchedOn(label)) SetWidth(label->RectTransform(), std::ceil(label->PreferredWidth()));
    }
    float x = _setup.leftPadding;
    for (const Ref<RectTransform>& element : _setup.rtfList) {
        if (!IsSwitchedOn(element)) continue;
        element->SetLayout(RectLayout::At(Anchor::Left, {x, element->AnchoredPosition().y}, element->Size()));
        x += element->Size().x * element->GetObject().LocalScale().x + _setup.spacing;
    }
    // Takes back the spacing added after the last element: widths 50 and 30 with spacing 8 and no
    // padding give 96 - 8 = 88.
    if (_setup.rtf) SetWidth(*_setup.rtf, x - _setup.spacing + _setup.rightPadding);
}

}
