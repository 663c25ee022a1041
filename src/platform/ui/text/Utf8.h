#pragma once

#include <cstddef>
#include <string_view>

namespace Platform::Utf8 {

/// Removes the first character from a non-empty text and returns it. A broken byte reads as U+FFFD.
char32_t TakeFirst(std::string_view& text);

/// Where the character before or after the one at byte `offset` starts. Both stop at the text's ends.
std::size_t Previous(std::string_view text, std::size_t offset);
std::size_t Next(std::string_view text, std::size_t offset);

std::size_t CountCharacters(std::string_view text);

}
