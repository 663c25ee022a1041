#pragma once

#include <ostream>

#include "platform/core/Format.h"

namespace Platform {

/// So that a failed comparison shows dollars and cents.
inline void PrintTo(const Money& amount, std::ostream* out) { *out << "$" << ToText(amount); }

}

/// An amount written as in a test's own words, rounded to the cent as the game rounds a figure.
inline Platform::Money Usd(double dollars) { return Platform::Money::FromReal(dollars); }
