/*
 * Applies placement, look and sorting order to the toast's template, passing the look on to the
 * item view.
 */
#include "interface/overlays/SimpleToastMessageView.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Quillfern::inline Util::inline STM {

void SimpleToastMessageView::Init(Vec2 posOffset, const Sprite& bgSprite, Color bgColor, FontWeight fontAsset,
                                  const TextEffect& fontMaterial) {
    // Stored on the first call only, so offsets do not add up: from 10, an offset of 5 gives 15
    // every time.
    if (!_orgAlignPos) _orgAlignPos = _setup.rtfAlign->AnchoredPosition();
    _setup.rtfAlign->SetAnchoredPosition(*_orgAlignPos + posOffset);
    _setup.itemView->Init(bgSprite, bgColor, fontAsset, fontMaterial);
}

void SimpleToastMessageView::SetSortingOrder(int order) {
    if (!_setup.canvas) _setup.canvas = GetObject().Get<Canvas>();
    if (_setup.canvas) _setup.canvas->SetSortingOrder(order);
}

}
