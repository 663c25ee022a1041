#pragma once

#include "interface/popups/guide/PopupBehaviour_GuideInteraction.h"
#include "interface/popups/guide/PopupData_GuideInteraction.h"
#include "state/popups/PopupBase.h"

namespace Orvanstead {

/// The hint for the thing in focus, whose text is a second action button.
class PopupGuideInteraction final : public PopupBase<PopupBehaviour_GuideInteraction, PopupData_GuideInteraction> {
public:
    static constexpr int LOCKED_CANVAS_ORDER = 9000;

    /// For every frame in which something is in focus. While an ordinary popup is showing, it dismisses instead.
    void Follow(EGuideMessage guideType, Action<> onInteraction);
    /// The button stops acting at once. The hint stays a moment, so that it does not blink as the focus moves on.
    void Dismiss();

private:
    void OnInit() override { SetLockedOrder(LOCKED_CANVAS_ORDER); }
    void OnRefresh() override { Behaviour()->Refresh(Data().GuideType, Data().OnInteraction); }
    void OnEvent(EEvent /*eventType*/, const Boxed& /*param*/) override { OnClickCloseBtn(); }
    Routine Linger();

    RoutineHandle _lingering;
};

}
