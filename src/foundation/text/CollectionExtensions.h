#pragma once

#include <string_view>

namespace Quillfern::inline Util::CollectionExtensions {

/// The word "null" counts as empty too.
constexpr bool IsNullOrEmpty(std::string_view text) { return text.empty() || text == "null"; }

/// Reads a number with "." as its point, whatever the locale: a sign, an exponent and white space around it are
/// allowed, group separators are not.
double DoubleValue(std::string_view text, double fallback = 0);

}
