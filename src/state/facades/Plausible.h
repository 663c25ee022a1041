#pragma once

#include <algorithm>
#include <cmath>

#include "platform/core/Money.h"

/// What the facades make of a stored value, which a damaged or edited file may have set to anything. The bounds lie
/// far beyond what play reaches, and near enough that sums of such values still fit an `int`.
namespace Orvanstead::Plausible {

inline constexpr int MAX_COUNT = 1'000'000'000;
/// More than `MAX_COUNT` experience buys, so that levelling up always comes to an end.
inline constexpr int MAX_LEVEL = 7000;
inline constexpr Platform::Money MAX_AMOUNT = Platform::Money::Dollars(MAX_COUNT);

inline int Count(int count) { return std::clamp(count, 0, MAX_COUNT); }
inline int Level(int level) { return std::clamp(level, 1, MAX_LEVEL); }
inline int Sum(int count, int added) { return Count(count) + std::clamp(added, -MAX_COUNT, MAX_COUNT); }

inline Platform::Money Amount(Platform::Money amount) { return std::clamp(amount, -MAX_AMOUNT, MAX_AMOUNT); }

}
