#pragma once

#include <variant>
#include <vector>

namespace Orvanstead {

/// What travels with a notice or a popup's event: nothing, an id, an amount, or a room's id and level.
using Boxed = std::variant<std::monostate, int, float, std::vector<int>>;

}
