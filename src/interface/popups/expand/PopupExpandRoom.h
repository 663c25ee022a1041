#pragma once

#include "interface/popups/expand/PopupBehaviour_ExpandRoom.h"
#include "interface/popups/expand/PopupData_ExpandRoom.h"
#include "state/popups/PopupBase.h"

namespace Orvanstead {

/// One shop card by itself, opened in front of what it sells.
class PopupExpandRoom final : public PopupBase<PopupBehaviour_ExpandRoom, PopupData_ExpandRoom> {
private:
    void OnRefresh() override { Behaviour()->Refresh(Data()); }
    void OnHide() override { Data().OnHide.RaiseOnce(); }
    void OnEvent(EEvent eventType, const Boxed& param) override;
};

}
