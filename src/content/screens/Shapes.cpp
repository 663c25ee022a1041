/*
 * Draws white and grey shapes from small SVG texts, to be tinted by the images that use them. Each
 * public function keeps its sprite in a static, so it is drawn at the first call and shared from
 * then on. Shapes that stretch are given borders, which hold the corners at their size while the
 * middle gives way.
 */
#include "content/screens/Shapes.h"

#include "platform/core/Format.h"

namespace Orvanstead::Content::Shapes {
namespace {

// One more than the radius, so that the whole curve lies inside the border. In a picture of 64
// this leaves 64 - 2 * 25 = 14 in the middle to stretch.
constexpr float CORNER = RADIUS + 1;
constexpr SpriteBorder CORNERS{CORNER, CORNER, CORNER, CORNER};

constexpr std::string_view THIN_RING = R"(<circle cx="96" cy="96" r="93" fill="none" stroke="#FFF" stroke-width="4"/>)";

Sprite Drawn(int size, std::string_view shapes, SpriteBorder border = {}) {
    return Sprite::FromSvg(Format(R"(<svg width="{0}" height="{0}">{1}</svg>)", size, shapes), border);
}

// Stacks 32 translucent rectangles, each inset by one more than the last, so that opacity builds
// up towards the middle. The corner radius shrinks along with them, from 40 at the outside to 24
// at an inset of 16, where it equals that of the panel, and 9 at the last.
std::string ShadowLayers(int size) {
    std::string layers;
    for (int inset = 0; inset < 2 * SHADOW_SPREAD; ++inset) {
        const float strength = 0.16F * SmoothStep(static_cast<float>(inset + 1) / (2 * SHADOW_SPREAD));
        layers += Format(R"(<rect x="{0}" y="{0}" width="{1}" height="{1}" rx="{2}" fill="#FFF" opacity="{3:F3}"/>)",
                         inset, size - 2 * inset, RADIUS + SHADOW_SPREAD - static_cast<float>(inset), strength);
    }
    return layers;
}

}

Sprite Rounded() {
    static const Sprite sprite = Drawn(64, R"(<rect width="64" height="64" rx="24" fill="#FFF"/>)", CORNERS);
    return sprite;
}

Sprite RoundedOutline() {
    // The stroke reaches 3 to either side of its path, so the outer edge has a radius of 21 + 3 =
    // 24 and lies exactly on that of `Rounded`.
    static const Sprite sprite =
        Drawn(64, R"(<rect x="3" y="3" width="58" height="58" rx="21" fill="none" stroke="#FFF" stroke-width="6"/>)",
              CORNERS);
    return sprite;
}

Sprite Key() {
    // The face is 57 high and leaves 7 of the darker shape showing, which is `LIP`. The bottom
    // border is larger by the same amount, so the lip keeps its height when the key is stretched.
    static const Sprite sprite = Drawn(64,
                                       R"(<rect width="64" height="64" rx="24" fill="#B4B4B4"/>
                                          <rect width="64" height="57" rx="24" fill="#FFF"/>)",
                                       {CORNER, CORNER + LIP, CORNER, CORNER});
    return sprite;
}

Sprite Shadow() {
    constexpr int SIZE = 96;
    constexpr float RIM = CORNER + SHADOW_SPREAD;
    static const Sprite sprite = Drawn(SIZE, ShadowLayers(SIZE), {RIM, RIM, RIM, RIM});
    return sprite;
}

Sprite Circle() {
    static const Sprite sprite = Drawn(128, R"(<circle cx="64" cy="64" r="63" fill="#FFF"/>)");
    return sprite;
}

Sprite Ring() {
    // Its outer edge is at 57 + 6 = 63, the same as that of `Circle`.
    static const Sprite sprite =
        Drawn(128, R"(<circle cx="64" cy="64" r="57" fill="none" stroke="#FFF" stroke-width="12"/>)");
    return sprite;
}

Sprite ThinRing() {
    static const Sprite sprite = Drawn(192, THIN_RING);
    return sprite;
}

Sprite Compass() {
    static const Sprite sprite =
        Drawn(192, std::string(THIN_RING) + R"(<path fill="#FFF" stroke="#FFF" stroke-width="4" stroke-linejoin="round"
              d="M96 18l10 12H86zM96 174l10-12H86zM18 96l12-10v20zM174 96l-12-10v20z"/>)");
    return sprite;
}

}
