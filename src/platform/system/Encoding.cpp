/*
 * Converts between raw bytes, UTF-8 text, UTF-16, UTF-32, Base64, hexadecimal and URL escapes. The
 * wide encodings share one decoder, `FromWide`, which takes unit size and byte order from a
 * `WideEncoding`. It either rejects malformed input or carries on past it, as the caller chooses.
 */
#include "platform/system/Encoding.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/core/Utf8.h"

namespace Platform::Encoding {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view BASE64_DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view WHITE_SPACE = " \t\r\n\v\f";
constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t HIGH_SURROGATE = 0xD800;
constexpr char32_t LOW_SURROGATE = 0xDC00;
constexpr char32_t SURROGATES_END = 0xE000;
constexpr char32_t FIRST_PAIRED = 0x10000;

// The byte order mark is itself one unit long, so its length also gives the unit size: two bytes
// for UTF-16, four for UTF-32.
struct WideEncoding {
    std::string_view mark;
    bool lowByteFirst;

    size_t UnitSize() const { return mark.size(); }
};

// UTF-32LE comes before UTF-16LE, whose mark is the start of its own.
constexpr WideEncoding UTF16_LE{"\xFF\xFE"sv, true};
constexpr std::array<WideEncoding, 4> WIDE_ENCODINGS{
    {{"\xFF\xFE\0\0"sv, true}, {"\0\0\xFE\xFF"sv, false}, UTF16_LE, {"\xFE\xFF"sv, false}}};

// `char` may be signed; widened directly, 0xFF would then fill the upper bits too.
uint32_t Byte(char c) { return static_cast<unsigned char>(c); }

char32_t FirstUnit(std::string_view bytes, const WideEncoding& encoding) {
    const size_t size = encoding.UnitSize();
    // Covers the end of the text as well, so a high surrogate in last place finds no partner.
    if (bytes.size() < size) return REPLACEMENT;
    char32_t unit = 0;
    // Starts from the most significant byte: the bytes 41 00 with the low byte first give 0x0041.
    for (size_t i = 0; i < size; ++i) unit = unit << 8 | Byte(bytes[encoding.lowByteFirst ? size - 1 - i : i]);
    return unit;
}

/// Nothing, when it must be exact, if a character is malformed: a lone surrogate, a unit cut short.
std::optional<std::string> FromWide(std::string_view bytes, const WideEncoding& encoding, bool isExact) {
    constexpr char32_t LAST_CHARACTER = 0x10FFFF;
    std::string text;
    while (!bytes.empty()) {
        // Must be measured before the unit is removed below.
        const bool isCutShort = bytes.size() < encoding.UnitSize();
        char32_t character = FirstUnit(bytes, encoding);
        // A unit cut short is removed whole, which lets the loop end.
        bytes.remove_prefix(std::min(encoding.UnitSize(), bytes.size()));
        if (character >= HIGH_SURROGATE && character < LOW_SURROGATE) {
            // The next unit is taken only if it completes the pair; otherwise it stays for the
            // next round. D83D and DE00 make 0x10000 + 0xF400 + 0x200 = 0x1F600.
            if (const char32_t low = FirstUnit(bytes, encoding); low >= LOW_SURROGATE && low < SURROGATES_END) {
                character = FIRST_PAIRED + ((character - HIGH_SURROGATE) << 10) + (low - LOW_SURROGATE);
                bytes.remove_prefix(encoding.UnitSize());
            }
        }
        // Pairs have been joined by now, so a surrogate here is a lone one.
        const bool isSurrogate = character >= HIGH_SURROGATE && character < SURROGATES_END;
        if (isExact && (isCutShort || isSurrogate || character > LAST_CHARACTER)) return std::nullopt;
        Utf8::Append(text, character);
    }
    return text;
}

void AppendHex(std::string& text, char byte, std::string_view digits) {
    text += digits[Byte(byte) >> 4];
    text += digits[Byte(byte) & 0xF];
}

}

std::string ToBase64(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t start = 0; start < bytes.size(); start += 3) {
        const std::string_view group = bytes.substr(start, 3);
        uint32_t bits = 0;
        for (size_t i = 0; i < 3; ++i) bits = bits << 8 | (i < group.size() ? Byte(group[i]) : 0);
        // A group of n bytes fills n + 1 digits and pads the rest: "M" (0x4D) gives the values 19
        // and 16, so "TQ==".
        for (size_t i = 0; i < 4; ++i) text += i <= group.size() ? BASE64_DIGITS[bits >> (18 - 6 * i) & 0x3F] : '=';
    }
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string bytes;
    uint32_t bits = 0;
    size_t digits = 0;
    size_t padding = 0;
    for (const char c : text) {
        if (WHITE_SPACE.find(c) != std::string_view::npos) continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        const size_t value = BASE64_DIGITS.find(c);
        // No digit may follow the padding.
        if (value == std::string_view::npos || padding > 0) return std::nullopt;
        bits = bits << 6 | static_cast<uint32_t>(value);
        // The first digit of four completes no byte; each later one does, with shifts of 4, 2 and
        // 0. "TQ" gives 0x4D0, shifted by 4 to 0x4D. Older bits drop off the top of `bits` or are
        // cut by the cast.
        if (const size_t place = digits++ % 4; place > 0) bytes += static_cast<char>(bits >> (6 - 2 * place));
    }
    // Padding is required: "TQ==" passes, "TQ" does not. Empty text decodes to no bytes.
    if (padding > 2 || (digits + padding) % 4 != 0) return std::nullopt;
    return bytes;
}

std::string ToUtf16Le(std::string_view text) {
    std::string bytes;
    const auto append = [&bytes](char32_t unit) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    };
    while (!text.empty()) {
        const char32_t character = Utf8::TakeFirst(text);
        if (character < FIRST_PAIRED) {
            append(character);
            continue;
        }
        // Characters from 0x10000 up need two units: 0x1F600 becomes D83D, then DE00. The low half
        // needs no subtraction, as 0x10000 has no bits in the lowest ten.
        append(HIGH_SURROGATE + ((character - FIRST_PAIRED) >> 10));
        append(LOW_SURROGATE + (character & 0x3FF));
    }
    return bytes;
}

// `FromWide` returns nothing only when it must be exact, so there is a value to dereference.
std::string FromUtf16Le(std::string_view bytes) { return *FromWide(bytes, UTF16_LE, false); }

std::optional<std::string> FromUtf16LeExactly(std::string_view bytes) { return FromWide(bytes, UTF16_LE, true); }

std::string DecodeText(std::string_view bytes) {
    constexpr std::string_view UTF8_MARK = "\xEF\xBB\xBF";
    for (const WideEncoding& encoding : WIDE_ENCODINGS) {
        if (bytes.starts_with(encoding.mark)) return *FromWide(bytes.substr(encoding.mark.size()), encoding, false);
    }
    if (bytes.starts_with(UTF8_MARK)) bytes.remove_prefix(UTF8_MARK.size());
    // Without a wide mark the bytes are taken as UTF-8 and passed on unchecked.
    return std::string(bytes);
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) AppendHex(text, byte, "0123456789abcdef");
    return text;
}

std::string EscapeUrl(std::string_view text) {
    constexpr std::string_view UNRESERVED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char c : text) {
        if (UNRESERVED.find(c) != std::string_view::npos) {
            escaped += c;
            continue;
        }
        escaped += '%';
        // Works byte by byte, so a character of several bytes gets several escapes: "é" becomes
        // "%C3%A9".
        AppendHex(escaped, c, "0123456789ABCDEF");
    }
    return escaped;
}

// The result is a view into `text` and must not outlive its characters.
std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(WHITE_SPACE);
    // Once this is passed, the search from the end is sure to find a character.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

}
