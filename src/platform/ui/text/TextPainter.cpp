/*
 * Draws text straight into a bitmap's pixels. Paint has ShapedText shape and wrap the text in ems,
 * then walks each line from the left and scales it by the font size. Stamp blends one glyph's
 * coverage into the picture at the pen.
 */
#include "platform/ui/text/TextPainter.h"

#include <cmath>

#include "platform/ui/text/ShapedText.h"

namespace Platform::TextPainter {
namespace {

/// Both in ems.
constexpr float LINE_HEIGHT = 1.3F;
constexpr float CAPITAL_HEIGHT = 0.7F;

void Stamp(Bitmap& picture, const Typeface::Coverage& glyph, Vec2 pen, Color color) {
    const int left = static_cast<int>(std::lround(pen.x)) + glyph.left;
    const int top = static_cast<int>(std::lround(pen.y)) + glyph.top;
    for (int row = 0; row < glyph.height; ++row) {
        for (int column = 0; column < glyph.width; ++column) {
            const int x = left + column;
            // Coverage rows run from the top down, while y in the picture grows upwards.
            const int y = top - row;
            if (x < 0 || y < 0 || x >= picture.Width() || y >= picture.Height()) continue;
            const float cover = static_cast<float>(glyph.pixels[row * glyph.width + column]) / 255;
            picture.At(x, y) = Pixel::From(Lerp(picture.At(x, y).ToColor(), color, cover));
        }
    }
}

}

void Paint(Bitmap& picture, std::string_view text, const Rect& box, int fontSize, Color color) {
    const auto em = static_cast<float>(fontSize);
    const ShapedText shaped(text, FontWeight::Bold, true);
    const auto lines = shaped.Wrap(box.Width() / em);

    // The first baseline, set so that the capitals are centred, not the line boxes. Two lines at
    // size 20 have baselines 6 above and 20 below the centre; capitals are 14 high, so they reach
    // 20 above.
    Vec2 pen(0, box.Center().y + em * ((static_cast<float>(lines.size()) - 1) * LINE_HEIGHT - CAPITAL_HEIGHT) / 2);
    for (const ShapedText::Line& line : lines) {
        pen.x = box.Center().x - em * line.width / 2;
        for (std::size_t place = 0; place < line.Size(); ++place) {
            const ShapedText::Glyph& glyph = shaped.FromLeft(line, place);
            Stamp(picture, glyph.face->Rasterize(glyph.id, fontSize), pen + glyph.offset * em,
                  glyph.color.value_or(color));
            pen.x += glyph.advance * em;
        }
        pen.y -= LINE_HEIGHT * em;
    }
}

}
