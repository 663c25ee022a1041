#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Action.h"

/// The notice that a feature needs a newer version. What follows the player's choice is the caller's business.
namespace Quillfern::inline Core::inline AppUpdateNotify::AppUpdateNotifyManager {

enum class EResult { Update, NotNow, FailedToShow, AlreadyShowing };

inline constexpr const char* VIEW_PREFAB_PATH = "AppUpdateNotify/AppUpdateNotifyPopupView";

bool IsVisiblePopup();

/// `onHideCallback` gets exactly one result.
void ShowPopup(Action<EResult> onHideCallback);
/// Only forgets that the notice is showing; the view stays as it is.
void Hide();

}
