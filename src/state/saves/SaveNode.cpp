#include "state/saves/SaveNode.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "foundation/Namespaces.h"
#include "platform/core/Format.h"
#include "platform/system/Encoding.h"

namespace Orvanstead {
namespace {

void WriteQuoted(std::string_view value, std::string& text) {
    constexpr std::string_view ESCAPED = "\\\"\b\t\n\f\r";
    constexpr std::string_view LETTERS = "\\\"btnfr";
    text += '"';
    for (const char c : value) {
        const std::size_t escape = ESCAPED.find(c);
        if (escape != ESCAPED.npos) text += '\\';
        text += escape == ESCAPED.npos ? c : LETTERS[escape];
    }
    text += '"';
}

}

SaveNode::SaveNode() : _isObject(true) {}
SaveNode::SaveNode(std::string text) : _text(std::move(text)) {}
SaveNode::SaveNode(int value) : _text(Platform::ToText(value)) {}
// As a double, so that the seven digits are rounded from the exact value and not from its shortest text.
SaveNode::SaveNode(float value) : _text(Platform::ToText(static_cast<double>(value), "G7")) {}
SaveNode::SaveNode(Money value) : _text(Platform::ToText(value)) {}
SaveNode::SaveNode(bool value) : _text(value ? "true" : "false") {}

void SaveNode::Add(std::string_view key, SaveNode value) { _entries.push_back({std::string(key), std::move(value)}); }

const SaveNode* SaveNode::Find(std::string_view key) const {
    const auto found = std::find_if(_entries.begin(), _entries.end(), [&](auto& entry) { return entry.key == key; });
    return found == _entries.end() ? nullptr : &found->value;
}

template <>
int SaveNode::As() const {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(Parse<double>(_text).value_or(0), Limits::min(), Limits::max()));
}

template <>
float SaveNode::As() const {
    return Parse<float>(_text).value_or(0);
}

// Read as a double, which holds every cent of any balance exactly enough to round back to it: so the seven-digit and
// exponent forms of older saves read as they were meant.
template <>
Money SaveNode::As() const {
    return Money::FromReal(Parse<double>(_text).value_or(0));
}

template <>
bool SaveNode::As() const {
    std::string word(Encoding::Trim(_text));
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return !_text.empty() && word != "false";
}

std::string SaveNode::ToText() const {
    std::string text;
    Write(text);
    return text;
}

void SaveNode::Write(std::string& text) const {
    if (!_isObject) return WriteQuoted(_text, text);
    text += '{';
    for (const Entry& entry : _entries) {
        if (&entry != &_entries.front()) text += ", ";
        WriteQuoted(entry.key, text);
        text += ':';
        entry.value.Write(text);
    }
    text += '}';
}

}
