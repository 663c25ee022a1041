/*
 * Walks UTF-8 by its lead and continuation bytes. TakeFirst and CountCharacters both step with
 * Next, so they agree on where a character ends, even in broken text.
 */
#include "platform/ui/text/Utf8.h"

#include <bit>

namespace Platform::Utf8 {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}

char32_t TakeFirst(std::string_view& text) {
    const std::string_view bytes = text.substr(0, Next(text, 0));
    text.remove_prefix(bytes.size());

    const auto lead = static_cast<unsigned char>(bytes.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return lead;
    // A stray continuation byte, a lead that claims more than four bytes, or a claim that differs
    // from the bytes present.
    if (length == 1 || length > 4 || length != bytes.size()) return REPLACEMENT;

    // For E2 82 AC the lead begins with three ones, so the mask 0x0F keeps its 2; six bits from
    // each further byte then make U+20AC.
    char32_t code = lead & (0x7Fu >> length);
    for (const char byte : bytes.substr(1)) code = code << 6 | (static_cast<unsigned char>(byte) & 0x3Fu);
    return code;
}

std::size_t Previous(std::string_view text, std::size_t offset) {
    if (offset == 0) return 0;
    --offset;
    while (offset > 0 && IsContinuation(text[offset])) --offset;
    return offset;
}

std::size_t Next(std::string_view text, std::size_t offset) {
    if (offset >= text.size()) return text.size();
    ++offset;
    while (offset < text.size() && IsContinuation(text[offset])) ++offset;
    return offset;
}

std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); offset = Next(text, offset)) ++count;
    return count;
}

}
