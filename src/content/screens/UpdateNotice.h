#pragma once

#include "foundation/Namespaces.h"
#include "platform/scene/Object.h"

namespace Orvanstead::Content {

/// The template of `AppUpdateNotifyPopupView`.
void UpdateNotice(Object& root);

}
