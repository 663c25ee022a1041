#pragma once

#include <vector>

#include "foundation/math/MathUtil.h"

/// The game's own names for arithmetic and lists.
namespace Orvanstead::Util {

namespace MathUtil = Quillfern::MathUtil;

namespace CollectionExtensions {

/// `value` is the default when there is no such element.
template <class T>
bool TryGetValue(const std::vector<T>& list, int index, T& value) {
    const bool isThere = index >= 0 && static_cast<std::size_t>(index) < list.size();
    value = isThere ? list[index] : T();
    return isThere;
}

}

}
