#pragma once

#include <functional>

#include "foundation/Namespaces.h"
#include "platform/core/Action.h"
#include "platform/core/Math.h"
#include "platform/core/Money.h"

namespace Orvanstead {
class InteractableTouchable;
class TriggerInteractionForwarder;

struct PopupData_ExpandRoom;
struct PopupData_UpgradeRoomPrice;
}

/// The two popups that open from the signs of a room, the restroom or a vending machine. The sign does not react while
/// its popup shows; `describe` fills in what the popup is about.
namespace Orvanstead::SignPopups {

/// A price is paid in energy and then handed to `storePrice`, unless `allowsChange` refuses it.
void ShowPrice(const Ref<InteractableTouchable>& sign, const Action<PopupData_UpgradeRoomPrice&>& describe,
               const Action<Money>& storePrice, const std::function<bool()>& allowsChange = {});

/// `describe` is bound to what the popup is about, which may be gone before the popup is free.
void ShowExpand(const Ref<InteractableTouchable>& sign, const Action<PopupData_ExpandRoom&>& describe);
void HideExpand();
/// Calls the one as the player steps into the trigger, when there is one, and the other as they leave.
void BindExpandTrigger(const Ref<TriggerInteractionForwarder>& trigger, const Action<Vec3>& show, const Action<>& hide);

}
