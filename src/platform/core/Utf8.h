#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Characters in UTF-8 text, which is named by the byte offsets at which its characters start.
namespace Platform::Utf8 {

/// Removes the first character from a non-empty text and returns it. What is not a well-formed character (a stray or
/// missing byte, an overlong form, a surrogate, anything past U+10FFFF) reads as U+FFFD.
char32_t TakeFirst(std::string_view& text);
/// A surrogate or anything past U+10FFFF is written as U+FFFD.
void Append(std::string& text, char32_t character);

/// Where the character before or after the one at byte `offset` starts. Both stop at the text's ends.
std::size_t Previous(std::string_view text, std::size_t offset);
std::size_t Next(std::string_view text, std::size_t offset);

std::size_t CountCharacters(std::string_view text);

}
