/*
 * Checks decoding, encoding and stepping over UTF-8 text. Decoded drains a view through
 * Utf8::TakeFirst, so malformed bytes show as the number of U+FFFD characters they yield. The
 * second test also passes what Append wrote back through Decoded.
 */
#include <gtest/gtest.h>

#include "platform/core/Utf8.h"

using namespace Platform;

namespace {

// Ends only because TakeFirst shortens the view on each call, malformed bytes included.
std::u32string Decoded(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += Utf8::TakeFirst(text);
    return characters;
}

}

TEST(Utf8, ReadsWellFormedCharactersAndReplacesEverythingElse) {
    const std::pair<const char*, std::u32string> cases[] = {
        {"Aé한😀", U"Aé한😀"},
        {"\xC3", U"\uFFFD"},
        {"\xC3\xA9\xA9", U"é\uFFFD"},
        {"\x80\x80", U"\uFFFD\uFFFD"},
        {"\xE2\x82"
         "A",
         U"\uFFFDA"},
        {"\xC0\x80", U"\uFFFD"},
        {"\xED\xA0\x80", U"\uFFFD"},
        {"\xF4\x90\x80\x80", U"\uFFFD"},
        {"\xFF", U"\uFFFD"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Decoded(text), expected) << text;
}

TEST(Utf8, WritesWhatItReadsAndStepsByWholeCharacters) {
    std::string written;
    for (const char32_t character : U"Aé한😀") {
        // The loop also visits the literal's closing null, which must not be written.
        if (character != 0) Utf8::Append(written, character);
    }
    EXPECT_EQ(written, "Aé한😀");
    Utf8::Append(written, 0xD800);
    EXPECT_EQ(Decoded(written).back(), U'\uFFFD');

    const std::string_view text = "a한😀";
    // The characters take 1, 3 and 4 bytes, so they start at 0, 1 and 4, and the text ends at 8.
    EXPECT_EQ(Utf8::Next(text, 1), 4U);
    EXPECT_EQ(Utf8::Previous(text, text.size()), 4U);
    EXPECT_EQ(Utf8::Next(text, text.size()), text.size());
    EXPECT_EQ(Utf8::CountCharacters(text), 3U);
}
