/*
 * Decodes, encodes and steps through UTF-8 text held as bytes. TakeFirst and Append both run their
 * character through Checked, so neither yields a surrogate or a value past the last character.
 * Previous, Next and CountCharacters decode nothing: they skip continuation bytes only, so on
 * malformed text they can divide it differently from TakeFirst, which reads each stray
 * continuation byte as a character of its own.
 */
#include "platform/core/Utf8.h"

#include <array>
#include <cstdint>

namespace Platform::Utf8 {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t FIRST_SURROGATE = 0xD800;
constexpr char32_t SURROGATES_END = 0xE000;
constexpr char32_t LAST_CHARACTER = 0x10FFFF;

// Where char is signed, byte 0xE2 would widen to 0xFFFFFFE2 without the cast and fail the range
// tests.
std::uint32_t Byte(char c) { return static_cast<unsigned char>(c); }

bool IsContinuation(char byte) { return (Byte(byte) & 0xC0) == 0x80; }

char32_t Checked(char32_t character) {
    const bool isSurrogate = character >= FIRST_SURROGATE && character < SURROGATES_END;
    return isSurrogate || character > LAST_CHARACTER ? REPLACEMENT : character;
}

}

char32_t TakeFirst(std::string_view& text) {
    // The smallest character that needs so many bytes after the first; one written longer is a disguise.
    constexpr std::array<char32_t, 4> SMALLEST{0, 0x80, 0x800, 0x10000};
    const std::uint32_t lead = Byte(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC0 || lead >= 0xF8) return REPLACEMENT;

    const std::size_t following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // Keeps the lead byte's payload bits: the mask is 0x1F, 0x0F or 0x07 for one, two or three
    // following bytes.
    char32_t character = lead & (0x3FU >> following);
    for (std::size_t i = 0; i < following; ++i) {
        // The byte that breaks the sequence stays in the text, so E2 82 41 reads as U+FFFD and
        // then as 'A'.
        if (text.empty() || !IsContinuation(text.front())) return REPLACEMENT;
        character = character << 6 | (Byte(text.front()) & 0x3F);
        text.remove_prefix(1);
    }
    return character < SMALLEST[following] ? REPLACEMENT : Checked(character);
}

void Append(std::string& text, char32_t character) {
    constexpr std::array<std::uint32_t, 4> LEADS{0, 0xC0, 0xE0, 0xF0};
    character = Checked(character);
    const std::size_t following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // U+20AC has two following bytes: 0xE0 | 0x2 gives E2, and the loop adds 82 and AC, highest
    // six bits first.
    text += static_cast<char>(LEADS[following] | character >> (6 * following));
    for (std::size_t i = following; i > 0; --i) text += static_cast<char>(0x80 | (character >> (6 * (i - 1)) & 0x3F));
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
