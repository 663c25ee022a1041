#pragma once

#include "interface/popups/expand/PopupBehaviour_ExpandRoom.h"
#include "interface/popups/expand/PopupData_ExpandRoom.h"
#include "state/popups/PopupBase.h"

namespace Orvanstead {

/// One shop card by itself, opened in front of what it sells.
class PopupExpandRoom final : public PopupBase<PopupBehaviour_ExpandRoom, PopupData_ExpandRoom> {
public:
    /// Shows what `fill` puts into the record. A popup that is showing keeps its card; one that is hiding, as when
    /// the player walks from one door to the next, opens again once it has hidden.
    void Open(Action<PopupData_ExpandRoom&> fill);
    /// Also calls off an `Open` that is still waiting.
    void Close();

private:
    void OnRefresh() override { Behaviour()->Refresh(Data()); }
    void OnHide() override { Data().OnHide.RaiseOnce(); }
    void OnEvent(EEvent eventType, const Boxed& param) override;
    void ShowNext();

    Action<PopupData_ExpandRoom&> _next;
};

}
