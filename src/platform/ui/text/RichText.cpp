/*
 * Splits text into spans, each with the innermost colour open at that point. Parse consumes the
 * text from the front, a tag or a plain stretch at a time, while ApplyTag keeps the stack of
 * colours.
 */
#include "platform/ui/text/RichText.h"

namespace Platform::RichText {
namespace {

constexpr std::string_view OPENING = "<color=";
constexpr std::string_view CLOSING = "</color>";

/// Applies the tag that `text` starts with to the open colours and returns its length; 0 if there is no tag.
std::size_t ApplyTag(std::string_view text, std::vector<Color>& open) {
    if (text.starts_with(CLOSING)) {
        // A closing tag with nothing open is still removed from the text.
        if (!open.empty()) open.pop_back();
        return CLOSING.size();
    }
    if (!text.starts_with(OPENING)) return 0;

    const std::size_t end = text.find('>');
    if (end == std::string_view::npos) return 0;
    const auto color = Color::Parse(text.substr(OPENING.size(), end - OPENING.size()));
    if (!color) return 0;
    open.push_back(*color);
    return end + 1;
}

}

std::vector<Span> Parse(std::string_view text) {
    std::vector<Span> spans;
    std::vector<Color> open;
    while (!text.empty()) {
        std::size_t length = ApplyTag(text, open);
        if (length == 0) {
            // Searching from 1 takes a bracket that began no tag as text; from 0 the span would be
            // empty and the loop would never end.
            const std::string_view plain = text.substr(0, text.find('<', 1));
            spans.push_back({plain, open.empty() ? std::nullopt : std::optional(open.back())});
            length = plain.size();
        }
        text.remove_prefix(length);
    }
    return spans;
}

std::string WithoutTags(std::string_view text) {
    std::string plain;
    for (const Span& span : Parse(text)) plain += span.text;
    return plain;
}

}
