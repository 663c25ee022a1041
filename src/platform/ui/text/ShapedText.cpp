/*
 * Turns text into one list of glyphs and breaks it into lines. The constructor sends each span
 * through Append, which shapes it in runs of one typeface. Wrapping and measuring only read the
 * list, so a text can be wrapped at several widths without being shaped again.
 */
#include "platform/ui/text/ShapedText.h"

#include <algorithm>

#include "platform/core/Utf8.h"
#include "platform/ui/text/RichText.h"

namespace Platform {
namespace {

// A box made exactly as wide as its text must not wrap it over a rounding error.
constexpr float SLACK = 0.005F;

bool IsArabic(char32_t character) { return character >= U'\u0600' && character <= U'\u06FF'; }

}

ShapedText::ShapedText(std::string_view text, FontWeight weight, bool richText) {
    if (!richText) {
        Append(text, weight, {});
        return;
    }
    for (const RichText::Span& span : RichText::Parse(text)) Append(span.text, weight, span.color);
}

std::vector<ShapedText::Line> ShapedText::Wrap(float width) const {
    std::vector<Line> lines;
    for (std::size_t begin = 0; begin < _glyphs.size();) {
        // Lies beyond begin in every case, so the loop ends. Blanks before it are left out of the
        // line but still skipped.
        const std::size_t next = FindLineEnd(begin, width);
        std::size_t end = next;
        while (end > begin && _glyphs[end - 1].IsBlank()) --end;
        lines.push_back({begin, end, Advance(begin, end)});
        begin = next;
    }
    return lines;
}

float ShapedText::WidestWord() const {
    float widest = 0;
    float word = 0;
    for (const Glyph& glyph : _glyphs) {
        word = glyph.IsBlank() ? 0 : word + glyph.advance;
        widest = std::max(widest, word);
    }
    return widest;
}

float ShapedText::Advance(std::size_t begin, std::size_t end) const {
    float advance = 0;
    for (std::size_t i = begin; i < std::min(end, _glyphs.size()); ++i) advance += _glyphs[i].advance;
    return advance;
}

void ShapedText::Append(std::string_view text, FontWeight weight, const std::optional<Color>& color) {
    std::u32string characters;
    while (!text.empty()) characters += Utf8::TakeFirst(text);
    // Decided while there are no glyphs yet, and then kept for the spans that follow.
    if (_glyphs.empty() && !characters.empty()) _isRightToLeft = IsArabic(characters.front());

    for (std::u32string_view rest = characters; !rest.empty();) {
        Typeface& face = Typeface::For(rest.front(), weight);
        std::size_t length = 1;
        while (length < rest.size() && &Typeface::For(rest[length], weight) == &face) ++length;

        std::vector<Typeface::Glyph> run = face.Shape(rest.substr(0, length));
        if (_isRightToLeft) std::reverse(run.begin(), run.end());
        for (const Typeface::Glyph& glyph : run) {
            // The index counts from the start of the run, so the run may be removed from rest only
            // after this loop.
            const char32_t character = rest[glyph.character];
            // Control characters such as a line feed stay in the list for wrapping but take no
            // width.
            _glyphs.push_back({&face, glyph.id, character < U' ' ? 0 : glyph.advance, glyph.offset, character, color});
        }
        rest.remove_prefix(length);
    }
}

// Blanks may overhang the width; only a visible glyph ends the line. With advances of 10 and a
// width of 50, "abcd efg" breaks before the e, where the pen reaches 60.
std::size_t ShapedText::FindLineEnd(std::size_t begin, float width) const {
    std::size_t wordStart = begin;
    float pen = 0;
    for (std::size_t i = begin; i < _glyphs.size(); ++i) {
        const Glyph& glyph = _glyphs[i];
        if (glyph.character == U'\n') return i + 1;
        pen += glyph.advance;
        if (glyph.IsBlank()) {
            wordStart = i + 1;
        } else if (pen > width + SLACK && i > begin) {
            // A word too wide for a whole line is split before this glyph, which is never the
            // line's first.
            return wordStart > begin ? wordStart : i;
        }
    }
    return _glyphs.size();
}

}
