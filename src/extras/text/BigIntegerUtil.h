#pragma once

#include "foundation/Namespaces.h"
#include "platform/system/BigInt.h"

/// Big numbers as three digits and a unit: "A" is a thousand, "B" a million, and "AA" follows "Z".
namespace Quillfern::inline Util::BigIntegerUtil {

inline constexpr char ALPHABET_START_CHAR = 'A';
inline constexpr int ALPHABET_COUNT = 26;

/// 12345 is "12.3A": later digits are dropped.
std::string ToUnitString(const BigInt& self);
/// Zero, after a warning, for any other text.
BigInt ParseFromUnitString(std::string_view str);

}
