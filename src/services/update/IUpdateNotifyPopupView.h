#pragma once

#include "services/update/UpdateNotifyHelper.h"

namespace Quillfern::inline Core {

/// For a behaviour on the root of the template that `UpdateNotifySettings` names.
class IUpdateNotifyPopupView {
public:
    virtual ~IUpdateNotifyPopupView() = default;

    /// Calls `onCloseCallback` once, with the player's choice.
    virtual void Show(Action<UpdateNotifyHelper::EResult> onCloseCallback) = 0;
    virtual void Hide() = 0;
};

}
