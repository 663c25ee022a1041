#pragma once

#include "foundation/Namespaces.h"
#include "platform/system/TypeName.h"

namespace Quillfern::inline Util::SettingAssetHelper {

/// Where the settings asset of type `T` is looked for.
template <class T>
std::string GetDefaultResourcePath() {
    return "Quillfern/" + TypeName::Short(typeid(T));
}

}
