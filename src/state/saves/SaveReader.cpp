/*
 * Parses the saves' lenient JSON by recursive descent into a tree of SaveNode. Read steps over the
 * outermost bracket, then ReadObject or SkipArray alternates between HasMore and ReadValue, which
 * recurses for a nested bracket and otherwise takes a scalar. They share one cursor, _at, which
 * only moves forward, so each call must leave it just past what it took. Fail throws from any
 * level with the cursor's byte, so no partial tree gets out.
 */
#include "state/saves/SaveReader.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <stdexcept>

#include "foundation/Namespaces.h"
#include "platform/core/Format.h"
#include "platform/system/Encoding.h"

namespace Orvanstead {

SaveNode SaveReader::Read(std::string_view text) {
    SaveReader reader(text);
    SaveNode root;
    if (reader.Take('{')) {
        root = reader.ReadObject(1);
    } else if (reader.Take('[')) {
        root = reader.SkipArray(1);
    } else {
        reader.Fail("no object");
    }
    reader.SkipBlanks();
    if (reader._at < text.size()) reader.Fail("text after the end");
    return root;
}

SaveNode SaveReader::ReadValue(int depth) {
    // The root's values come in at depth 1, so with a limit of 32 an object at the 32nd level may
    // still open but must be empty. This bounds the recursion.
    if (depth >= MAX_DEPTH) Fail("nested too deeply");
    if (Take('{')) return ReadObject(depth + 1);
    if (Take('[')) return SkipArray(depth + 1);
    return ReadScalar();
}

SaveNode SaveReader::ReadObject(int depth) {
    SaveNode object;
    std::map<std::string, std::size_t> positions;
    for (bool isFirst = true; HasMore('}', isFirst); isFirst = false) {
        const std::string key = ReadScalar();
        if (!Take(':')) Fail("a key without a value");
        // A repeated key keeps its first position and takes the later value: a:1, b:2, a:3 ends as
        // a:3, b:2.
        const auto [position, isNew] = positions.emplace(key, object._entries.size());
        if (isNew) object.Add(key, {});
        object._entries[position->second].value = ReadValue(depth);
    }
    return object;
}

SaveNode SaveReader::SkipArray(int depth) {
    for (bool isFirst = true; HasMore(']', isFirst); isFirst = false) ReadValue(depth);
    // An empty text and not an object, so SaveFile::Read turns down a file whose root is an array.
    return std::string();
}

std::string SaveReader::ReadScalar() {
    if (Take('"')) return ReadQuoted();
    // A bare word runs to the next structural character, so blanks inside it stay and only the
    // outer ones are trimmed.
    const std::size_t end = std::min(_text.find_first_of("{}[]:,\"", _at), _text.size());
    if (end == _at) Fail("a missing value");
    const std::string_view word = _text.substr(_at, end - _at);
    _at = end;
    return std::string(Encoding::Trim(word));
}

std::string SaveReader::ReadQuoted() {
    constexpr std::string_view LETTERS = "\\\"/btnfr";
    constexpr std::string_view MEANINGS = "\\\"/\b\t\n\f\r";
    std::string value;
    for (char c = TakeAny(); c != '"'; c = TakeAny()) {
        if (c != '\\') {
            value += c;
        } else if (const char letter = TakeAny(); letter == 'u') {
            const auto characters = Encoding::FromUtf16LeExactly(ReadCodeUnits());
            if (!characters) Fail("a lone surrogate");
            value += *characters;
        } else if (const std::size_t known = LETTERS.find(letter); known != LETTERS.npos) {
            value += MEANINGS[known];
        } else {
            Fail("an unknown escape");
        }
    }
    return value;
}

/// A whole run of "\uXXXX" as UTF-16LE, since two of them may be one character.
std::string SaveReader::ReadCodeUnits() {
    constexpr std::size_t DIGITS = 4;
    std::string bytes;
    while (true) {
        const std::string_view digits = _text.substr(_at, DIGITS);
        std::uint16_t unit = 0;
        const char* const end = std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16).ptr;
        if (end - digits.data() != DIGITS) Fail("a malformed escape");
        // Low byte first: 20AC is stored as AC, 20.
        bytes += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
        _at += DIGITS;
        if (!_text.substr(_at).starts_with("\\u")) return bytes;
        _at += 2;
    }
}

bool SaveReader::HasMore(char closing, bool isFirst) {
    // No comma is looked for before the first item, so a lone comma in empty brackets fails in
    // ReadScalar, while one after the last item is taken and the bracket then closes.
    const bool isSeparated = isFirst || Take(',');
    if (Take(closing)) return false;
    if (!isSeparated) Fail("a missing comma or bracket");
    return true;
}

void SaveReader::SkipBlanks() { _at = std::min(_text.find_first_not_of(" \t\n\v\f\r", _at), _text.size()); }

bool SaveReader::Take(char wanted) {
    SkipBlanks();
    if (_at == _text.size() || _text[_at] != wanted) return false;
    ++_at;
    return true;
}

char SaveReader::TakeAny() {
    if (_at == _text.size()) Fail("an unclosed quotation");
    return _text[_at++];
}

void SaveReader::Fail(std::string_view reason) const {
    throw std::runtime_error(Format("{0} at byte {1}", reason, _at));
}

}
