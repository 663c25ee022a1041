/*
 * Supplies the sprite digits with a template for one character and with a picture for each glyph.
 * The glyphs are kept as single strokes in a table, and at registration each is set into the same
 * SVG frame and stored under the theme's path and its name.
 */
#include "content/screens/SpriteDigits.h"

#include "extras/digits/ImageTextModuleOnCanvas.h"
#include "platform/core/Format.h"
#include "platform/scene/Template.h"

namespace Orvanstead::Content {
namespace {

struct Glyph {
    const char* name;
    /// An SVG path in a box 96 high. Punctuation is hung by its middle, at the foot of the row.
    const char* stroke;
    // Commas and periods are set to half of this, so they take less room in a row.
    int width = 64;
};

// Strokes run from about 16 to 80 down the box, which leaves room for the outline: half its width
// of 21 puts the "1" between 5.5 and 90.5 of 96. The period is a line one unit long, which the
// round caps turn into a dot.
constexpr Glyph GLYPHS[] = {
    {"0", "M32 16C8 16 8 80 32 80S56 16 32 16Z"},
    {"1", "M19 29L36 16V80"},
    {"2", "M15 31C17 9 52 12 48 36C46 50 26 62 15 80H50"},
    {"3", "M16 24C28 7 54 18 46 36Q42 45 30 46C58 47 54 80 31 80Q20 80 14 71"},
    {"4", "M42 80V16L12 62H52"},
    {"5", "M47 16H20L17 45C58 30 58 80 30 80Q20 80 15 73"},
    {"6", "M43 17C22 13 14 38 14 58C14 88 50 86 50 61C50 38 18 38 14 58"},
    {"7", "M14 16H50L26 80"},
    {"8", "M32 45C10 42 12 16 32 16S54 42 32 45C7 48 9 80 32 80S57 48 32 45Z"},
    {"9", "M21 79C42 83 50 58 50 38C50 8 14 10 14 35C14 58 46 58 50 38"},
    {"Comma", "M17 30Q18 38 13 44", 32},
    {"Period", "M16 31V32", 32},
    {"Plus", "M14 50H50M32 32V68"},
    {"Minus", "M16 50H48"},
};

// Draws the same path twice, first wide and dark, then narrower in brass, which leaves an outline
// of (21 - 12) / 2 = 4.5 on each side. The order matters, as the wide stroke would cover the
// narrow one.
constexpr const char* DRAWING = R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="96" viewBox="0 0 {0} 96">
<g fill="none" stroke-linejoin="round" stroke-linecap="round">
<path d="{1}" stroke="#24324A" stroke-width="21"/><path d="{1}" stroke="#E3B04B" stroke-width="12"/></g></svg>)";

void Character(Object& root) {
    RectTransform::Place(root, {});
    Object& picture =
        RectTransform::AddChild(root, "_imageText", RectLayout::At(Anchor::Bottom, Vec2(0), Vec2(100))).GetObject();
    root.Add<ImageTextModuleOnCanvas>({
        .imageText = picture.Add<Image>({.preserveAspect = true, .raycastTarget = false}),
        .punctuationControlModule = picture.Add<PunctuationControlModule>(),
    });
}

}

void RegisterSpriteDigits() {
    Templates::Register("Quillfern/ImageText/BaseImageText", Character);
    for (const Glyph& glyph : GLYPHS) {
        Sprite::Register(Format("ImageText/Theme01/{0}", glyph.name),
                         Sprite::FromSvg(Format(DRAWING, glyph.width, glyph.stroke)));
    }
}

}
