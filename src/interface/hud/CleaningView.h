#pragma once

#include "interface/WidgetView.h"
#include "platform/animation/Tween.h"

namespace Orvanstead {

struct CleaningWidgets {
    /// The bar's background.
    Ref<Image> IMG_TopBG;
    /// Anchored, with its pivot, on the left, one gap inside the background; the view sets its width.
    Ref<Image> IMG_ProcessFill;
    /// Its text ends in a line break.
    Ref<Label> TMP_CleaningState;
};

using CleaningView_Base = WidgetView<CleaningWidgets>;

/// The progress bar of the dirty room that the player stands in.
class CleaningView final : public CleaningView_Base {
public:
    struct Setup {
        CleaningWidgets widgets;
        /// What is shown and hidden: a child, since the view's own object must stay active.
        Ref<Object> view;
        float barGap = 12;
    };

    static constexpr float FILL_DELAY = 0.2F;

    explicit CleaningView(Setup setup);

    void Init(bool active, int maxTrashCnt, int trashDoneCnt);
    /// Announces and rewards the clean room, and hides the bar after `delay` seconds.
    void Complete(float delay);
    void Release();

private:
    void SetFillWidth(float width);
    Routine CompleteViewHideDelay(float delay);

    Ref<Object> _view;
    float _barGap;
    RoutineHandle _hideCor;
    Tween _progressTween;
    bool _isHided = false;
};

}
