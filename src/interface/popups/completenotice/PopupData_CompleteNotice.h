#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Action.h"
#include "state/Boxed.h"
#include "state/ECompleteNotice.h"
#include "state/popups/IPopupData.h"

namespace Orvanstead {

struct PopupData_CompleteNotice : PopupData<PopupData_CompleteNotice> {
    Action<> OnHide;
    ECompleteNotice NoticeType = ECompleteNotice::RoomExpand;
    /// The room's id for `RoomExpand`; its id and new level for `RoomUpgrade`.
    Boxed Info;
};

}
