#pragma once

#include "interface/popups/frontdeskpage/PopupBehaviour_FrontDeskPage.h"
#include "interface/popups/frontdeskpage/PopupData_FrontDeskPage.h"
#include "state/popups/PopupBase.h"

namespace Orvanstead {

/// Lends the desk monitor two page buttons. The game does not show it at present.
class PopupFrontDeskPage final : public PopupBase<PopupBehaviour_FrontDeskPage, PopupData_FrontDeskPage> {
private:
    void OnRefresh() override { Behaviour()->Refresh(Data().DeskCounter); }
    void OnEvent(EEvent /*eventType*/, const Boxed& /*param*/) override {}
};

}
