#pragma once

#include <array>
#include <optional>

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace Platform {

/// A sprite, or a plain rectangle without one. A sprite with a border is sliced: its corners keep their shape.
class Image : public Graphic {
public:
    /// Which way a partly filled image grows. `Radial` runs clockwise from the top.
    enum class Fill { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Radial };

    struct Setup {
        Platform::Sprite sprite = {};
        Platform::Color color = {};
        /// Shrinks the picture to the sprite's proportions, about the rectangle's centre.
        bool preserveAspect = false;
        /// Makes the corners of a sliced sprite larger or smaller.
        float borderScale = 1;
        /// Whether a sliced sprite shows its middle, which may be left out where something always hides it.
        bool fillsMiddle = true;
        Fill fill = Fill::LeftToRight;
        float fillAmount = 1;
        /// The part of an unsliced sprite to show. Beyond 0 to 1, a repeating texture tiles.
        Rect uvRect{Vec2(0), Vec2(1)};
        bool raycastTarget = true;
    };

    Image();
    explicit Image(Setup setup);

    const Platform::Sprite& Sprite() const { return _sprite; }
    void SetSprite(Platform::Sprite sprite) { Change(_sprite, std::move(sprite)); }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { Change(_fillAmount, Clamp01(amount)); }
    const Rect& UvRect() const { return _uvRect; }
    void SetUvRect(const Rect& uvRect) { Change(_uvRect, uvRect); }

    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

protected:
    void OnPopulateMesh(QuadList& quads, const Rect& rect, Platform::Color tint) override;

private:
    /// The one colour of each of a sliced sprite's nine patches that has just one.
    struct FlatPatches {
        std::weak_ptr<Texture> of;
        std::array<std::optional<Pixel>, 9> colors;
    };

    Platform::Sprite _sprite;
    bool _preserveAspect;
    float _borderScale;
    bool _fillsMiddle;
    Fill _fill;
    float _fillAmount;
    Rect _uvRect;
    FlatPatches _flats;
};

}
