#pragma once

#include <string>
#include <string_view>

#include "foundation/Namespaces.h"
#include "platform/system/Json.h"

namespace Quillfern::inline Core {

/// The attribution service's token for each tracked event, from the settings asset "Quillfern/AdjustEvents".
class AdjustEvents {
public:
    /// Null while the asset is missing.
    static const AdjustEvents* singleton();

    /// By the event's name in the asset, such as "first_open" or "level_3_end"; empty when it has none.
    std::string Token(std::string_view event) const { return _tokens[event].AsString(); }

private:
    Json _tokens;
};

}
