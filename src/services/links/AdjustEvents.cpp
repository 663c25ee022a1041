#include "services/links/AdjustEvents.h"

#include "platform/system/SettingsAssets.h"

namespace Quillfern::inline Core {

const AdjustEvents* AdjustEvents::singleton() {
    static AdjustEvents instance;
    if (instance._tokens.IsNull()) instance._tokens = SettingsAssets::Load("Quillfern/AdjustEvents").value_or(Json());
    return instance._tokens.IsNull() ? nullptr : &instance;
}

}
