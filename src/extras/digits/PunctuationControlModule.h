/*
 * Sizes and shifts the rectangle of the object it sits on. `Init` has to come first, since the
 * other methods work on the rectangle it finds.
 */
#pragma once

#include "foundation/Namespaces.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/RectTransform.h"

namespace Quillfern::inline UI {

/// Places a character's picture inside the character's rectangle.
class PunctuationControlModule : public Behaviour {
public:
    static constexpr float Y_POS_OFFSET = 0.25F;

    void Init() { _rtf = GetObject().Get<RectTransform>(); }
    void Release() { _rtf = {}; }

    void SetPivot(Vec2 pivot) { _rtf->SetPivot(pivot); }
    // A height of 100 moves the picture down by 25. `SetSize` puts it back to zero, so this has to
    // follow it.
    void SetProperYPos() { _rtf->SetAnchoredPosition({0, -Y_POS_OFFSET * _rtf->Size().y}); }

    void SetSize(Vec2 size) {
        _rtf->SetSizeDelta(size);
        _rtf->SetAnchoredPosition(Vec2(0));
    }

private:
    Ref<RectTransform> _rtf;
};

}
