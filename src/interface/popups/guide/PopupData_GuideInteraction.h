/*
 * What the hint says and what its button does. `Follow` rewrites the message and the interaction
 * before it shows or refreshes the popup.
 */
#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Action.h"
#include "state/popups/IPopupData.h"
#include "state/settings/EGuideMessage.h"

namespace Orvanstead {

struct PopupData_GuideInteraction : PopupData<PopupData_GuideInteraction> {
    EGuideMessage GuideType = EGuideMessage::DefaultInteractableObject;
    Action<> OnHide;
    Action<> OnInteraction;
};

}
