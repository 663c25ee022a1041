/*
 * Works out a normalized scroll position for each item and glides to the nearest one after a slow
 * release or once coasting has slowed. `Init` must run first, as it measures the item and listens
 * for scrolling; `ResetItemNormals` then fills the list that snapping and `GoItemPos` read.
 * `_isOnDrag` is set during real drags and during the view's own moves, and keeps `OnScrolled`
 * from starting a snap in either.
 */
#include "extras/widgets/SnapScrollView.h"

#include <algorithm>

#include "platform/core/Routine.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/StackLayout.h"

namespace Quillfern::inline UI {

void SnapScrollView::Init() {
    if (std::exchange(_isInited, true)) return;
    _itemWidth = _snap.RTF_Item->SizeDelta().x;
    _padding = (Viewport()->Size().x - _itemWidth) / 2;
    _spacing = _snap.HLG_Contents ? _snap.HLG_Contents->Spacing() : 0;
    OnValueChanged.Add(this, [this](Vec2) { OnScrolled(); });
}

void SnapScrollView::ResetItemNormals() {
    Layout::Flush();
    _itemNormlas.clear();
    const float step = _itemWidth + _spacing;
    // A step of 0 would keep the loop below from ever ending.
    if (step <= 0) return;
    const float width = Content()->Size().x;
    const float range = width - Viewport()->Size().x;
    // An item counts when its middle lies between the two paddings.
    for (float start = 0; start + _itemWidth / 2 < width - 2 * _padding; start += step) {
        // Items 300 wide and 20 apart in a viewport of 500 have a padding of 100. Three of them
        // make a width of 1140 and a range of 640, so their positions are 0, 0.5 and 1.
        _itemNormlas.push_back(range > 0 ? start / range : 0);
    }
}

void SnapScrollView::SetItemIndex(int index) {
    if (std::exchange(_itemIndex, index) != index) OnChangeItemIndexEvent(index);
}

void SnapScrollView::GoItemPos(int itemIndex, bool immediate) {
    if (!HasItem(itemIndex)) return;
    if (!immediate) {
        StartCoroutine(Co_GoTo(itemIndex));
        return;
    }
    Place(_itemNormlas[itemIndex]);
    SetItemIndex(itemIndex);
}

void SnapScrollView::OnBeginDrag(const PointerEvent& event) {
    if (_dragLock) return;
    OnBeginScrollEvent();
    _isOnDrag = true;
    StopCoroutine(_coSnap);
    ScrollView::OnBeginDrag(event);
}

void SnapScrollView::OnEndDrag(const PointerEvent& event) {
    // A drag that began before the lock must still end.
    if (!std::exchange(_isOnDrag, false) && _dragLock) return;
    ScrollView::OnEndDrag(event);
    const float velocity = Velocity().x;
    // A faster release is left to coast, and `OnScrolled` settles it later.
    if (velocity >= -_snap.snapThreshold && velocity < _snap.snapThreshold) RestartCoroutine(_coSnap, Co_Snap());
}

void SnapScrollView::OnDisable() {
    ScrollView::OnDisable();
    _isOnDrag = false;
}

void SnapScrollView::OnScrolled() {
    if (!_coSnap && !_isOnDrag && std::abs(Velocity().x) <= _snap.snapLimitVelocity)
        _coSnap = StartCoroutine(Co_Snap());
}

void SnapScrollView::Place(float position) {
    const bool wasOnDrag = std::exchange(_isOnDrag, true);
    SetHorizontalPosition(position);
    // Puts back the old value, not false, as a real drag may be under way.
    _isOnDrag = wasOnDrag;
}

Routine SnapScrollView::Glide(float from, float to, float duration) {
    for (float time = 0; time < duration; time += Time::Delta()) {
        // Unclamped, so a curve that rises above 1 overshoots the target.
        Place(LerpUnclamped(from, to, _snap.curve(time / duration)));
        co_await NextFrame{};
    }
    Place(to);
}

Routine SnapScrollView::Co_Snap() {
    if (_itemNormlas.empty()) co_return;
    const float from = HorizontalPosition();
    const auto isNearer = [from](float a, float b) { return std::abs(a - from) < std::abs(b - from); };
    // On a tie the lower index wins.
    const auto nearest = std::min_element(_itemNormlas.begin(), _itemNormlas.end(), isNearer);
    const float to = *nearest;
    SetItemIndex(static_cast<int>(nearest - _itemNormlas.begin()));
    co_await Glide(from, to, _snap.snapLimitDuration);
    OnEndedScrollEvent();
}

Routine SnapScrollView::Co_GoTo(int itemIndex) {
    constexpr float DURATION = 0.25F;
    co_await Glide(HasItem(_itemIndex) ? _itemNormlas[_itemIndex] : HorizontalPosition(), _itemNormlas[itemIndex],
                   DURATION);
    SetItemIndex(itemIndex);
}

}
