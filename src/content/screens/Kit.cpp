/*
 * Makes the basic pieces of the screens, each as a new child with a layout and its components.
 * Nearly everything goes through Group for the rectangle, and Sliced gives the rounded shapes
 * their corners. Whether a piece stops fingers is settled here for each kind, so decoration
 * doesn't block the buttons under it. Children added later are drawn on top, and the order within
 * each function relies on that.
 */
#include "content/screens/Kit.h"

#include <algorithm>

#include "content/screens/Shapes.h"
#include "extras/widgets/SafeAreaFitter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectMask.h"

namespace Orvanstead::Content::Kit {
namespace {

// The sprite's corners are drawn for Shapes::RADIUS, so scaling the border by the ratio gives the
// radius asked for; half of RADIUS means a scale of 0.5.
Image& Sliced(Object& object, const Sprite& shape, Color color, float radius, bool stopsFingers) {
    return object.Add<Image>(
        {.sprite = shape, .color = color, .borderScale = radius / Shapes::RADIUS, .raycastTarget = stopsFingers});
}

// The object returned has no image itself: shadow and ground are its first two children, and
// contents added later lie above both.
Object& Shadowed(Object& parent, std::string name, const RectLayout& layout, Color color, float radius,
                 bool stopsFingers) {
    Object& panel = Group(parent, std::move(name), layout);
    const float spread = Shapes::SHADOW_SPREAD * radius / Shapes::RADIUS;
    // A negative inset makes the shadow reach beyond the panel on every side, and the shift by a
    // third of that lets more of it show below.
    RectLayout below = RectLayout::Fill(-spread);
    below.position.y = -spread / 3;
    // The ground hides the middle of its shadow.
    Group(panel, "Shadow", below)
        .Add<Image>({.sprite = Shapes::Shadow(),
                     .color = Palette::NAVY.WithAlpha(0.4F),
                     .borderScale = radius / Shapes::RADIUS,
                     .fillsMiddle = false,
                     .raycastTarget = false});
    Sliced(Group(panel, "Ground"), Shapes::Rounded(), color, radius, stopsFingers);
    return panel;
}

}

// The anchors span the parent's width, so the size is a difference from it: in a parent 560 wide,
// a margin of 24 gives 512. A negative margin makes the strip wider than its parent.
RectLayout Row(float fromTop, float height, float margin) {
    return {Anchor::TopLeft, Anchor::TopRight, Anchor::Top, {0, -fromTop}, {-2 * margin, height}};
}

Object& Group(Object& parent, std::string name, const RectLayout& layout) {
    return RectTransform::AddChild(parent, std::move(name), layout).GetObject();
}

Object& SafeArea(Object& canvas) {
    using Edges = SafeAreaFitter::AreaType;
    Object& area = Group(canvas, "SafeArea");
    area.Add<SafeAreaFitter>({.type = Edges::Vertical | Edges::Horizontal});
    return area;
}

// The object must already be under a Canvas, as the canvas is looked up at once and dereferenced.
Object& ByShape(Object& object, std::function<RectLayout(float aspect)> layoutFor) {
    const Ref<RectTransform> rect = object.Get<RectTransform>();
    const Ref<RectTransform> screen = object.GetInParent<Canvas>()->GetObject().Get<RectTransform>();
    const auto place = [rect, screen, layoutFor = std::move(layoutFor)] {
        rect->SetLayout(layoutFor(screen->Size().x / screen->Size().y));
    };
    screen->OnResized.Add(rect, place);
    // The event only reports later changes, so the first layout is done by hand.
    place();
    return object;
}

Object& ByShape(Object& object, const RectLayout& wide, const RectLayout& tall) {
    // The limit itself counts as wide: 1280 by 720 is about 1.78 and wide, a square is 1 and tall.
    return ByShape(object, [wide, tall](float aspect) { return aspect >= WIDE_FROM ? wide : tall; });
}

Image& Patch(Object& parent, std::string name, const RectLayout& layout, Color color, float radius) {
    return Sliced(Group(parent, std::move(name), layout), Shapes::Rounded(), color, radius, false);
}

Object& Panel(Object& parent, std::string name, const RectLayout& layout, Color color, float radius) {
    return Shadowed(parent, std::move(name), layout, color, radius, true);
}

Object& Sign(Object& parent, std::string name, const RectLayout& layout, Color color, float radius) {
    return Shadowed(parent, std::move(name), layout, color, radius, false);
}

Image& Picture(Object& parent, std::string name, const RectLayout& layout, const Sprite& sprite, Color tint) {
    return Group(parent, std::move(name), layout)
        .Add<Image>({.sprite = sprite, .color = tint, .preserveAspect = true, .raycastTarget = false});
}

Image& Icon(Object& parent, std::string name, const RectLayout& layout, std::string_view path, Color tint) {
    return Picture(parent, std::move(name), layout, Sprite::Load(path), tint);
}

// The lower limit never exceeds the size asked for: 28 may shrink to 20, while 16 stays at 16.
Label& Text(Object& parent, std::string name, const RectLayout& layout, std::string text, const TextStyle& style) {
    return Group(parent, std::move(name), layout)
        .Add<Label>({.text = std::move(text),
                     .fontSize = style.size,
                     .color = style.color,
                     .alignment = style.alignment,
                     .minFontSize = std::min(style.size, SMALLEST_TEXT),
                     .effect = style.effect});
}

Label& Readout(Object& parent, std::string name, const RectLayout& layout, float size, Color color) {
    // The window takes its name from `name` before that is moved into the label. The label doesn't
    // wrap and is aligned right, so long text runs out on the left, where the mask cuts it off.
    Object& window = Group(parent, name + "Window", layout);
    window.Add<RectMask>();
    Label& label = Text(window, std::move(name), Inset(0, 0, 2, 0), "", {size, color, Alignment::Right});
    label.SetWrap(false);
    return label;
}

ButtonParts PushButton(Object& parent, std::string name, const RectLayout& layout, const ButtonLook& look) {
    constexpr float PADDING = 10;
    constexpr float ICON_BESIDE_TEXT = 40;

    Object& object = Group(parent, std::move(name), layout);
    // The key's image is on the button's own object and stops fingers, so the whole key can be
    // pressed, lip included.
    Image& key = Sliced(object, Shapes::Key(), look.color, look.radius, true);
    Object& face = Face(object, look.radius);
    ButtonParts parts{object.Add<Button>(), key, face};

    const bool hasIcon = !look.icon.empty();
    if (hasIcon) {
        // Alone, the icon takes the middle three fifths of the face. Beside text it is 40 wide and
        // spans 14 to 54, which is just where the text's left inset of 10 + 44 ends.
        const RectLayout place = look.text.empty() ? RectLayout::Between(Vec2(0.2F), Vec2(0.8F))
                                                   : At(Anchor::Left, {PADDING + 4, 0}, Vec2(ICON_BESIDE_TEXT));
        parts.icon = Icon(face, "Icon", place, look.icon, look.ink);
    }
    if (!look.text.empty()) {
        // Only white ink gets a shadow, in a darker shade of the key.
        const TextEffect relief{.shadow = look.ink == Color::White() ? look.color.Shaded(0.6F) : Color::Clear()};
        parts.label = Text(face, "Text", Inset(PADDING + (hasIcon ? ICON_BESIDE_TEXT + 4 : 0), 0, PADDING, 0),
                           look.text, {.size = look.textSize, .color = look.ink, .effect = relief});
    }
    return parts;
}

// Added to a finished button, it also lies over the face made before it, with its icon and text.
Image& KeyCover(Object& button, std::string name, Color color, float radius) {
    return Sliced(Group(button, std::move(name)), Shapes::Key(), color, radius, false);
}

// The lip scales with the corners, so `radius` must be the one the key was made with.
Object& Face(Object& key, float radius) {
    return Group(key, "Face", Inset(0, Shapes::LIP * radius / Shapes::RADIUS, 0, 0));
}

Button& CloseButton(Object& panel, std::string name) {
    const RectLayout corner = At(Anchor::TopRight, {-12, -12}, {SMALLEST_TARGET, SMALLEST_TARGET + 6});
    return PushButton(panel, std::move(name), corner, {.color = CLOSE, .icon = "Icons/Close", .radius = 28}).button;
}

}
