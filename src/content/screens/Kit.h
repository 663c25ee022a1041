#pragma once

#include <algorithm>
#include <functional>

#include "content/Palette.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

/// What every screen is made of: rounded cream panels, chunky buttons, navy text. Each function adds a child of that
/// name. Sizes are canvas units, of which the screen's short side has 720.
namespace Orvanstead::Content::Kit {

/// What a button's colour says: green buys or confirms, coral closes, grey cannot.
inline constexpr Color BUY = Palette::LEAF.Shaded(0.92F);
inline constexpr Color CLOSE = Palette::CORAL;
inline constexpr Color NEUTRAL = Palette::TEAL;
inline constexpr Color CANNOT = Color::Hex(0xA3A7AF);
/// A card lifted off a cream panel, and a well sunk into one.
inline constexpr Color CARD = Color::Hex(0xFFFBF3);
inline constexpr Color WELL = Color::Hex(0xE6D6BC);
/// The ground of a display, dark enough for pure red to be read on it.
inline constexpr Color DISPLAY = Color::Hex(0x131B2B);
/// Text of second importance.
inline constexpr Color MUTED = Color::Hex(0x6A7182);

inline constexpr float SMALLEST_TEXT = 20;
inline constexpr float BODY_TEXT = 28;
inline constexpr float TITLE_TEXT = 40;
inline constexpr float SMALLEST_TARGET = 64;
/// What stays free along the screen's edges.
inline constexpr float MARGIN = 20;

/// For white text that stands on the hotel itself.
inline constexpr TextEffect OVER_SCENE{.outline = Palette::NAVY, .shadow = Palette::NAVY.WithAlpha(0.5F)};

/// Short for the two usual layouts.
inline RectLayout At(Vec2 anchor, Vec2 offset, Vec2 size) { return RectLayout::At(anchor, offset, size); }
inline RectLayout Inset(float left, float bottom, float right, float top) {
    return RectLayout::Between(Vec2(0), Vec2(1), {left, bottom}, {right, top});
}
/// A strip of the parent's width less `margin` on either side, its top edge `fromTop` below the parent's.
RectLayout Row(float fromTop, float height, float margin = 0);

/// A rectangle that shows nothing itself.
Object& Group(Object& parent, std::string name, const RectLayout& layout = RectLayout::Fill());
/// The part of a full-screen canvas that no notch or rounded corner covers.
Object& SafeArea(Object& canvas);

/// The size in canvas units of a screen with that ratio of width to height.
inline Vec2 ScreenSize(float aspect) { return 720.0F * Vec2(std::max(aspect, 1.0F), std::max(1 / aspect, 1.0F)); }
/// From this ratio of width to height, a screen has room beside a centred square.
inline constexpr float WIDE_FROM = 1.3F;
/// Lays `object` out for the ratio of the screen's width to its height, now and whenever that changes.
Object& ByShape(Object& object, std::function<RectLayout(float aspect)> layoutFor);
Object& ByShape(Object& object, const RectLayout& wide, const RectLayout& tall);

/// A flat rounded patch that lets fingers through.
Image& Patch(Object& parent, std::string name, const RectLayout& layout, Color color, float radius = 16);
/// A rounded panel with a soft shadow, which stops fingers. Add its contents to the object returned.
Object& Panel(Object& parent, std::string name, const RectLayout& layout, Color color = Palette::CREAM,
              float radius = 28);
/// The same, but it lets fingers through.
Object& Sign(Object& parent, std::string name, const RectLayout& layout, Color color = Palette::CREAM,
             float radius = 28);
/// A picture that keeps its proportions and lets fingers through.
Image& Picture(Object& parent, std::string name, const RectLayout& layout, const Sprite& sprite, Color tint = {});
Image& Icon(Object& parent, std::string name, const RectLayout& layout, std::string_view path, Color tint = {});

struct TextStyle {
    float size = BODY_TEXT;
    Color color = Palette::NAVY;
    Alignment alignment = Alignment::Center;
    TextEffect effect = {};
};

/// Shrinks to fit, down to the smallest size allowed.
Label& Text(Object& parent, std::string name, const RectLayout& layout, std::string text, const TextStyle& style = {});
/// One line that ends at the right edge. What is too long for it loses its beginning.
Label& Readout(Object& parent, std::string name, const RectLayout& layout, float size, Color color = Color::White());

struct ButtonLook {
    Color color = NEUTRAL;
    std::string text = {};
    /// A sprite's path; left of the text, or in the middle without one.
    std::string icon = {};
    float textSize = 30;
    /// For the text and a white icon.
    Color ink = Color::White();
    float radius = 20;
};

struct ButtonParts {
    Button& button;
    Image& key;
    /// The top of the key, without its lip: for further contents.
    Object& face;
    /// Each false when the look has none.
    Ref<Label> label;
    Ref<Image> icon;

    operator Ref<Button>() const { return button; }
};

ButtonParts PushButton(Object& parent, std::string name, const RectLayout& layout, const ButtonLook& look);
/// Another colour for a button's key, to be switched on over it. It lets fingers through.
Image& KeyCover(Object& button, std::string name, Color color, float radius = 20);
/// The top of a key, without its lip.
Object& Face(Object& key, float radius = 20);
/// The round coral cross on a panel's top right corner.
Button& CloseButton(Object& panel, std::string name);

}
