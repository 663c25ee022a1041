/*
 * Names the currencies and lists their values, Unknown included, for EnumUtil.
 */
#pragma once

#include <array>

#include "state/EnumUtil.h"

namespace Orvanstead {

enum class ECurrency { Unknown = -1, Money, Energy };

template <>
inline constexpr std::array EnumUtil::ALL_VALUES<ECurrency>{ECurrency::Unknown, ECurrency::Money, ECurrency::Energy};

}
