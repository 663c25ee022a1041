#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Action.h"

/// An update notice through a view of the project's own, which `UpdateNotifySettings` names.
namespace Quillfern::inline Core::UpdateNotifyHelper {

enum class EResult { Update = 1, NotNow = 2 };

bool IsVisiblePopup();

/// Reports `NotNow` at once when the notice is already showing or its view cannot be loaded.
void ShowPopup(Action<EResult> onHideCallback);
void HidePopup();

}
