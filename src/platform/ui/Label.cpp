/*
 * Turns a string into glyph quads, shaped once and then wrapped, measured and drawn from that one
 * result. Shaped builds the cached shaping on demand, and Reshape discards it when the text, font,
 * size, wrapping or tag handling changes. Glyph measures are in ems and are multiplied by the font
 * size where they are used. OnPopulateMesh picks a size with FittedFontSize, breaks lines with
 * LinesAt, places the glyphs and has AddCoat draw them up to three times.
 */
#include "platform/ui/Label.h"

#include <algorithm>

#include "platform/ui/text/DistanceField.h"
#include "platform/ui/text/GlyphAtlas.h"
#include "platform/ui/text/RichText.h"

namespace Platform {
namespace {

constexpr float CAP_HEIGHT = 0.7F;
/// How far a distance field reaches beyond its glyph, in ems.
constexpr float FIELD_REACH = static_cast<float>(DistanceField::SPREAD) / DistanceField::TEXELS_PER_EM;
constexpr float WIDEST_OUTLINE = 0.12F;
/// Room for the smoothed edge, in ems. The rest of a field's margin is trimmed off, as it would only cost fill rate.
constexpr float FRINGE = 0.05F;

// Borrows its glyph from the label's cached shaping, so it must not outlive a Reshape.
struct PlacedGlyph {
    const ShapedText::Glyph* glyph;
    Vec2 pen;
};

/// One pass over the whole text: its shadow, its outline or its face. Lengths are in ems.
struct Coat {
    Color color;
    // How far the edge is pushed outwards from the glyph's own outline.
    float growth = 0;
    Vec2 offset{0};
    bool followsTags = false;
};

void AddCoat(QuadList& quads, const std::vector<PlacedGlyph>& glyphs, float fontSize, const Coat& coat) {
    if (coat.color.a <= 0) return;
    // A thicker coat needs more of the margin, so less is trimmed, and never less than nothing.
    const float trim = std::max(0.0F, FIELD_REACH - coat.growth - FRINGE);
    for (const auto& [glyph, pen] : glyphs) {
        const GlyphAtlas::Entry& entry = GlyphAtlas::Find(*glyph->face, glyph->id);
        if (!entry.page) continue;

        const Pixel color = Pixel::From(coat.followsTags ? glyph->color.value_or(coat.color) : coat.color);
        // Dividing ems by the box size gives a fraction: a trim of 0.07 on a box 0.7 wide keeps
        // 0.1 to 0.9. Position and uv both use that fraction, so the glyph is cropped without
        // being stretched.
        const Rect kept{trim / entry.box.Size(), 1.0F - trim / entry.box.Size()};
        // The edge is 0.5 on the glyph's own outline and falls to 0 when growth equals
        // FIELD_REACH, so a lower value makes a fatter glyph.
        const auto corner = [&](Vec2 anchor) {
            const Vec2 at = kept.At(anchor);
            return QuadVertex{.position = Vec3(pen + (entry.box.At(at) + glyph->offset + coat.offset) * fontSize, 0),
                              .uv = entry.uv.At(at),
                              .color = color,
                              .edge = 0.5F - coat.growth / (2 * FIELD_REACH)};
        };
        quads.SetStyle({.texture = entry.page, .distanceField = true});
        quads.Add({corner(Anchor::BottomLeft), corner(Anchor::TopLeft), corner(Anchor::TopRight),
                   corner(Anchor::BottomRight)});
    }
}

float Widest(const std::vector<ShapedText::Line>& lines) {
    // std::ranges::max needs at least one element, so no lines count as width 0.
    return lines.empty() ? 0 : std::ranges::max(lines, {}, &ShapedText::Line::width).width;
}

float HeightOf(const std::vector<ShapedText::Line>& lines) {
    return static_cast<float>(lines.size()) * Label::LINE_HEIGHT;
}

}

Label::Label() : Label(Setup{}) {}

Label::Label(Setup setup)
    : Graphic(setup.color, setup.raycastTarget),
      _text(std::move(setup.text)),
      _fontSize(setup.fontSize),
      _alignment(setup.alignment),
      _minFontSize(setup.minFontSize),
      _wrap(setup.wrap),
      _font(setup.font),
      _effect(setup.effect) {}

void Label::SetText(std::string_view text) {
    if (_text == text) return;
    _text = text;
    Reshape();
}

std::string Label::PlainText() const { return _isRichText ? RichText::WithoutTags(_text) : _text; }

void Label::SetRichText(bool isRichText) {
    if (std::exchange(_isRichText, isRichText) != isRichText) Reshape();
}

void Label::SetFontSize(float fontSize) {
    if (std::exchange(_fontSize, fontSize) != fontSize) Reshape();
}

void Label::SetFont(FontWeight font) {
    if (std::exchange(_font, font) != font) Reshape();
}

void Label::SetWrap(bool wrap) {
    if (std::exchange(_wrap, wrap) != wrap) Reshape();
}

float Label::PreferredWidth() const { return Widest(Shaped().Wrap(ShapedText::UNLIMITED)) * _fontSize; }

float Label::PreferredHeight() const { return HeightOf(LinesAt(_fontSize)) * _fontSize; }

// Shapes the given text anew on each call and leaves the cache alone. It measures at the set font
// size, not at the shrunken one.
float Label::WidthOf(std::string_view text) const {
    const ShapedText shaped(text, _font, false);
    return shaped.Advance(0, shaped.Glyphs().size()) * _fontSize;
}

float Label::FittedFontSize() const {
    // Without a minimum this equals the font size, so the loop below never runs. With 28 and a
    // minimum of 26 it tries 28, then 26.88, and ends at 26 whether or not that fits.
    const float smallest = std::min(_fontSize, _minFontSize.value_or(_fontSize));
    constexpr float STEP = 0.96F;
    float size = _fontSize;
    while (size > std::max(smallest, 1.0F) && !FitsAt(size)) size = std::max(smallest, size * STEP);
    return size;
}

void Label::OnPopulateMesh(QuadList& quads, const Rect& rect, Platform::Color tint) {
    const float fontSize = FittedFontSize();
    const std::vector<ShapedText::Line> lines = LinesAt(fontSize);
    const Vec2 alignment = FractionOf(_alignment);
    // The top of the whole block of lines: for an alignment.y of 0.5 and a block 60 high, 30 above
    // the rectangle's middle.
    const float top = rect.At(alignment).y + HeightOf(lines) * fontSize * (1 - alignment.y);

    std::vector<PlacedGlyph> glyphs;
    // Capitals and digits sit in the middle of their line, which is where the eye wants them on a button.
    Vec2 pen(0, top - (LINE_HEIGHT + CAP_HEIGHT) / 2 * fontSize);
    for (const ShapedText::Line& line : lines) {
        pen.x = rect.At(alignment).x - line.width * fontSize * alignment.x;
        for (std::size_t place = 0; place < line.Size(); ++place) {
            const ShapedText::Glyph& glyph = Shaped().FromLeft(line, place);
            // A blank glyph gets no quad but still moves the pen. The stored pointers reach into
            // the cached shaping, so nothing may reshape before the last coat is added.
            if (!glyph.IsBlank()) glyphs.push_back({&glyph, pen});
            pen.x += glyph.advance * fontSize;
        }
        pen.y -= LINE_HEIGHT * fontSize;
    }

    // The shadow grows with a visible outline, so that it matches the outlined shape. Coats are
    // added from back to front, and only the face takes the tags' colours.
    const float growth = _effect.outline.a > 0 ? std::min(_effect.outlineWidth, WIDEST_OUTLINE) : 0;
    AddCoat(quads, glyphs, fontSize, {.color = _effect.shadow, .growth = growth, .offset = _effect.shadowOffset});
    AddCoat(quads, glyphs, fontSize, {.color = _effect.outline, .growth = growth});
    AddCoat(quads, glyphs, fontSize, {.color = tint, .followsTags = true});
}

const ShapedText& Label::Shaped() const {
    if (!_shaped) _shaped.emplace(_text, _font, _isRichText);
    return *_shaped;
}

std::vector<ShapedText::Line> Label::LinesAt(float fontSize) const {
    // The width is turned into ems, so a smaller font gets more per line: 280 units hold 10 ems at
    // size 28 and 14 at size 20.
    return Shaped().Wrap(_wrap ? RectTransform().Size().x / fontSize : ShapedText::UNLIMITED);
}

bool Label::FitsAt(float fontSize) const {
    // The gaps above the first line and below the last hold no ink.
    constexpr Vec2 SLACK(0.01F, LINE_HEIGHT - 1);
    // At size 28 a height of 32 gives 1.14 ems, and the slack of 0.2 lets one line of 1.2 pass.
    const Vec2 room = RectTransform().Size() / fontSize + SLACK;
    const std::vector<ShapedText::Line> lines = LinesAt(fontSize);
    // A word wider than the room could be broken to fit its lines, so the widest word is tested as
    // well.
    return std::max(Widest(lines), Shaped().WidestWord()) <= room.x && HeightOf(lines) <= room.y;
}

void Label::Reshape() {
    // Any reference from Shaped ends here.
    _shaped.reset();
    MarkStale();
    Layout::Invalidate(GetObject());
}

}
