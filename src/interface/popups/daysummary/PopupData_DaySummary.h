/*
 * Carries one day's figures to the summary popup, with an action for its hiding.
 */
#pragma once

#include "foundation/Namespaces.h"
#include "interface/popups/daysummary/DaySummaryInfo.h"
#include "platform/core/Action.h"
#include "state/popups/IPopupData.h"

namespace Orvanstead {

struct PopupData_DaySummary : PopupData<PopupData_DaySummary> {
    Action<> OnHide;
    /* The type is qualified because the member takes the same name. */
    Orvanstead::DaySummaryInfo DaySummaryInfo;
};

}
