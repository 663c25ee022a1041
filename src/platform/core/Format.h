#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Money.h"

/// The one formatter of every number that is shown or saved. It ignores the process's locale and never prints a
/// negative zero.
namespace Platform {

/// A value on its way into `Format`; it does not outlive that call.
class FormatArgument {
public:
    FormatArgument(std::string_view text) : _text(text) {}
    FormatArgument(const std::string& text) : _text(text) {}
    FormatArgument(const char* text) : _text(text) {}
    FormatArgument(bool value) : _text(value ? "True" : "False") {}
    FormatArgument(float value) : _kind(Kind::Float), _real(value) {}
    FormatArgument(double value) : _kind(Kind::Double), _real(value) {}
    /// Exact: with every cent it has, and never in exponent form.
    FormatArgument(Money value) : _kind(Kind::Money), _integer(static_cast<std::uint64_t>(value.InCents())) {}
    template <std::signed_integral Integer>
    FormatArgument(Integer value) : _kind(Kind::Signed), _integer(static_cast<std::uint64_t>(value)) {}
    template <std::unsigned_integral Integer>
    FormatArgument(Integer value) : _kind(Kind::Unsigned), _integer(value) {}

    std::string ToText(std::string_view style) const;

private:
    enum class Kind { Text, Signed, Unsigned, Float, Double, Money };

    Kind _kind = Kind::Text;
    std::string_view _text;
    std::uint64_t _integer = 0;
    double _real = 0;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills the places "{0}" or "{0:style}". A brace that opens no such place stands for itself.
///
/// | style          | gives                                                                              |
/// |----------------|------------------------------------------------------------------------------------|
/// | none           | the fewest digits that read back as the same number; "1E+20" when far from 1       |
/// | `F2`, `N2`     | that many decimals, halves rounded away from zero; `N` puts commas between thousands |
/// | `G7`           | at most that many significant digits; "1E+07" when they do not reach the point       |
/// | `D2`           | at least that many digits                                                          |
/// | `00`, `#,0.0#` | a picture: `0` is always printed, `#` when needed                                  |
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

inline std::string ToText(const FormatArgument& value, std::string_view style = {}) { return value.ToText(style); }

/// The whole text as an `int`, `std::int64_t`, `float` or `double`, with blanks around it and a sign allowed.
/// Nothing when it is no number, does not fit or is not finite.
template <class Number>
std::optional<Number> Parse(std::string_view text);

}
