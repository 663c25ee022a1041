/*
 * Chooses the banner that the mini notice shows, a level-up unless told otherwise, with a boxed
 * value for the kind that needs one.
 */
#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Action.h"
#include "state/Boxed.h"
#include "state/EMiniNotice.h"
#include "state/popups/IPopupData.h"

namespace Orvanstead {

struct PopupData_MiniNotice : PopupData<PopupData_MiniNotice> {
    Action<> OnHide;
    EMiniNotice NoticeType = EMiniNotice::LevelUp;
    /// The amount, for `GetMoney`.
    Boxed Info;
};

}
