#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

/// An enumeration takes part by specialising `ALL_VALUES` next to its own definition.
namespace Orvanstead::EnumUtil {

template <class T>
inline constexpr auto ALL_VALUES = nullptr;

/// Ascending as unsigned numbers: 0, 1, 2 and so on first, negative values last.
template <class T>
std::vector<T> GetValues() {
    using Unsigned = std::make_unsigned_t<std::underlying_type_t<T>>;
    std::vector<T> values(ALL_VALUES<T>.begin(), ALL_VALUES<T>.end());
    std::sort(values.begin(), values.end(),
              [](T a, T b) { return static_cast<Unsigned>(a) < static_cast<Unsigned>(b); });
    return values;
}

template <class T>
std::vector<T> GetValues(T ignoreValue) {
    std::vector<T> values = GetValues<T>();
    std::erase(values, ignoreValue);
    return values;
}

}
