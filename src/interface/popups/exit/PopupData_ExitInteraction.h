/*
 * Carries nothing to show, only an action for the popup's hiding.
 */
#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Action.h"
#include "state/popups/IPopupData.h"

namespace Orvanstead {

struct PopupData_ExitInteraction : PopupData<PopupData_ExitInteraction> {
    Action<> OnHide;
};

}
