#pragma once

#include <algorithm>
#include <bit>

namespace Quillfern::inline Util {

inline constexpr int ArrayLimit = 2147483591;

/// The storage to set aside for `count` items: a power of two from 4 on, but never more than `ArrayLimit`.
constexpr int GetOptimalCapacity(int count) {
    return static_cast<int>(std::min<unsigned>(std::bit_ceil(static_cast<unsigned>(std::max(count, 4))), ArrayLimit));
}

}
