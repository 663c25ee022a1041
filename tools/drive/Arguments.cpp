/*
 * Takes a command line apart from the left and converts its words on demand. What is left is kept
 * trimmed at both ends, so an empty view means that nothing but blanks remained. The view points
 * into the caller's text, which has to outlive this object.
 */
#include "drive/Arguments.h"

#include <utility>

#include "drive/Failure.h"
#include "platform/core/Format.h"
#include "platform/system/Screen.h"

namespace Orvanstead::Drive {
namespace {

constexpr std::string_view BLANKS = " \t\r";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(BLANKS);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

}

Arguments::Arguments(std::string_view line) : _rest(Trimmed(line)) {}

std::string Arguments::Word() {
    if (IsEmpty()) throw Failure("an argument is missing");
    const std::string_view word = _rest.substr(0, _rest.find_first_of(BLANKS));
    // Trimmed again, or blanks after the last word would count as a further argument.
    _rest = Trimmed(_rest.substr(word.size()));
    return std::string(word);
}

int Arguments::Count() {
    const std::string word = Word();
    // Text that does not parse becomes -1 and so meets the same refusal as a negative number.
    const int count = Parse<int>(word).value_or(-1);
    if (count < 0) throw Failure(Format("\"{0}\" is not a whole number of 0 or more", word));
    return count;
}

double Arguments::Number() {
    const std::string word = Word();
    if (const auto number = Parse<double>(word)) return *number;
    throw Failure(Format("\"{0}\" is not a number", word));
}

Vec2 Arguments::Point() {
    const double x = Number();
    return Flipped({x, Number()});
}

std::string Arguments::Rest() { return std::string(std::exchange(_rest, {})); }

std::string Arguments::Text() {
    if (IsEmpty()) throw Failure("an argument is missing");
    return Rest();
}

void Arguments::ExpectEnd() const {
    if (!IsEmpty()) throw Failure(Format("\"{0}\" is more than the command takes", _rest));
}

// On a screen 720 high, 100 from the top becomes 620 from the bottom, and 620 turns back into 100.
Vec2 Flipped(Vec2 point) { return {point.x, Screen::Size().y - point.y}; }

}
