#pragma once

#include <optional>
#include <string>

#include "platform/ui/Alignment.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/text/ShapedText.h"

namespace Platform {

/// Keeps text readable over a busy view. A clear colour is no effect.
struct TextEffect {
    Color outline = Color::Clear();
    /// In ems, up to 0.12.
    float outlineWidth = 0.08F;
    Color shadow = Color::Clear();
    /// In ems.
    Vec2 shadowOffset{0, -0.07F};

    bool operator==(const TextEffect&) const = default;
};

/// Text, with the colour tags of `RichText`. What does not fit spills over the rectangle; nothing is cut.
class Label : public Graphic, public ILayoutSource {
public:
    /// From one baseline to the next, in ems.
    static constexpr float LINE_HEIGHT = 1.2F;

    struct Setup {
        std::string text = {};
        float fontSize = 28;
        Platform::Color color = {};
        Platform::Alignment alignment = Platform::Alignment::Center;
        /// When set, text that does not fit shrinks, but no further than this.
        std::optional<float> minFontSize = {};
        bool wrap = true;
        FontWeight font = FontWeight::Bold;
        TextEffect effect = {};
        bool raycastTarget = false;
    };

    Label();
    explicit Label(Setup setup);

    const std::string& Text() const { return _text; }
    /// Costs nothing when the text is the same.
    void SetText(std::string_view text);
    /// The text as it reads, without its tags.
    std::string PlainText() const;
    /// Off for text that the player wrote.
    void SetRichText(bool isRichText);

    float FontSize() const { return _fontSize; }
    void SetFontSize(float fontSize);
    FontWeight Font() const { return _font; }
    void SetFont(FontWeight font);
    void SetWrap(bool wrap);
    const TextEffect& Effect() const { return _effect; }
    void SetEffect(const TextEffect& effect) { Change(_effect, effect); }
    void SetAlignment(Alignment alignment) { Change(_alignment, alignment); }

    /// The widest line when nothing wraps.
    float PreferredWidth() const;
    /// At the rectangle's present width.
    float PreferredHeight() const;
    float PreferredSize(Axis axis) const override { return axis == X_AXIS ? PreferredWidth() : PreferredHeight(); }
    /// How wide another text would be in this label's font, taken literally.
    float WidthOf(std::string_view text) const;

    /// The font size after shrinking.
    float FittedFontSize() const;
    /// Whether the text stays inside the rectangle at that size, with no word broken.
    bool Fits() const { return FitsAt(FittedFontSize()); }

protected:
    void OnPopulateMesh(QuadList& quads, const Rect& rect, Platform::Color tint) override;

private:
    const ShapedText& Shaped() const;
    std::vector<ShapedText::Line> LinesAt(float fontSize) const;
    bool FitsAt(float fontSize) const;
    void Reshape();

    std::string _text;
    float _fontSize;
    Alignment _alignment;
    std::optional<float> _minFontSize;
    bool _wrap;
    FontWeight _font;
    TextEffect _effect;
    bool _isRichText = true;
    mutable std::optional<ShapedText> _shaped;
};

}
