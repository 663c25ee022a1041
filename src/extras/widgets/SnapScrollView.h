#pragma once

#include "foundation/Namespaces.h"
#include "platform/animation/Curve.h"
#include "platform/ui/ScrollView.h"

namespace Platform {
class HorizontalLayout;
}

namespace Quillfern::inline UI {

/// A horizontal list of equally wide items that always comes to rest with one in the middle.
class SnapScrollView : public ScrollView {
public:
    struct Setup {
        ScrollView::Setup scroll = {.horizontal = true, .vertical = false};
        /// Its padding at each end must be what centres one item in the viewport.
        Ref<HorizontalLayout> HLG_Contents = {};
        Ref<RectTransform> RTF_Item = {};
        Curve curve = {};
        /// Coasting at no more than this speed, the view settles, which takes that long.
        float snapLimitVelocity = 0;
        float snapLimitDuration = 0;
        /// Let go below this speed, it settles at once.
        float snapThreshold = 10;
    };

    explicit SnapScrollView(Setup setup) : ScrollView(setup.scroll), _snap(std::move(setup)) {}

    void Init();
    bool IsInited() const { return _isInited; }
    /// Call after `Init`, and whenever the items change.
    void ResetItemNormals();
    int TotalItemCount() const { return static_cast<int>(_itemNormlas.size()); }

    int ItemIndex() const { return _itemIndex; }
    void SetItemIndex(int index);
    /// When it glides, the index changes on arrival.
    void GoItemPos(int itemIndex, bool immediate = true);

    bool DragLock() const { return _dragLock; }
    void SetDragLock(bool isLocked) { _dragLock = isLocked; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(Vec2 notches) override { return !_dragLock && ScrollView::OnWheel(notches); }

    Event<> OnBeginScrollEvent;
    Event<> OnEndedScrollEvent;
    Event<int> OnChangeItemIndexEvent;

private:
    void OnDisable() override;
    void OnScrolled();
    bool HasItem(int index) const { return index >= 0 && index < TotalItemCount(); }
    /// Moves without that counting as a scroll to settle from.
    void Place(float position);
    Routine Glide(float from, float to, float duration);
    Routine Co_Snap();
    Routine Co_GoTo(int itemIndex);

    Setup _snap;
    float _itemWidth = 0;
    float _spacing = 0;
    float _padding = 0;
    std::vector<float> _itemNormlas;
    RoutineHandle _coSnap;
    int _itemIndex = 0;
    bool _isOnDrag = false;
    bool _isInited = false;
    bool _dragLock = false;
};

}
