/*
 * Names the desk counter that gets the page buttons, with an action for the popup's hiding.
 */
#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Action.h"
#include "state/popups/IPopupData.h"

namespace Orvanstead {

class FrontDeskCounter;

struct PopupData_FrontDeskPage : PopupData<PopupData_FrontDeskPage> {
    Action<> OnHide;
    Ref<FrontDeskCounter> DeskCounter;
};

}
