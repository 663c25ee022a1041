#pragma once

#include <variant>
#include <vector>

#include "platform/core/Money.h"

namespace Orvanstead {

/// What travels with a notice or a popup's event: nothing, an id, a slider's position, money, or a room's id and level.
using Boxed = std::variant<std::monostate, int, float, Platform::Money, std::vector<int>>;

}
