#pragma once

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/ui/text/Typeface.h"

namespace Platform {

/// A text as a row of kerned glyphs that can be broken into lines. Lengths are in ems, so one shaping
/// serves every font size. Nothing here draws. A text that begins with an Arabic letter reads from right to left.
class ShapedText {
public:
    static constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

    struct Glyph {
        Typeface* face = nullptr;
        std::uint32_t id = 0;
        float advance = 0;
        Vec2 offset{0};
        char32_t character = 0;
        std::optional<Color> color;

        bool IsBlank() const { return character <= U' '; }
    };

    /// The glyphs [begin, end), without the blanks at the line's end.
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;

        std::size_t Size() const { return end - begin; }
    };

    ShapedText(std::string_view text, FontWeight weight, bool richText);

    /// In the order of reading.
    const std::vector<Glyph>& Glyphs() const { return _glyphs; }
    /// The glyph at that place in a line, counted from the left.
    const Glyph& FromLeft(const Line& line, std::size_t place) const {
        return _glyphs[_isRightToLeft ? line.end - 1 - place : line.begin + place];
    }

    /// Breaks at newlines and between words; inside a word only if it is wider than a whole line.
    std::vector<Line> Wrap(float width) const;

    float WidestWord() const;

    /// The distance the pen travels over the glyphs [begin, end).
    float Advance(std::size_t begin, std::size_t end) const;

private:
    void Append(std::string_view text, FontWeight weight, const std::optional<Color>& color);
    std::size_t FindLineEnd(std::size_t begin, float width) const;

    std::vector<Glyph> _glyphs;
    bool _isRightToLeft = false;
};

}
