#include "platform/ui/Image.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace Platform {
namespace {

/// From this area on, sparing the patches of one colour their texture is worth a draw of their own.
constexpr float LARGE_AREA = 64 * 64;

/// A rectangle with a part of the texture on it.
struct Patch {
    Rect place;
    Rect uv;

    QuadVertex At(Vec2 point, Pixel color) const {
        return {Vec3(point, 0), uv.At((point - place.min) / place.Size()), color};
    }

    void AddPart(QuadList& quads, const Rect& window, Pixel color) const {
        const Vec2 min = glm::max(place.min, window.min);
        const Vec2 max = glm::min(place.max, window.max);
        if (min.x >= max.x || min.y >= max.y) return;
        quads.Add({At(min, color), At({min.x, max.y}, color), At(max, color), At({max.x, min.y}, color)});
    }

    /// Triangles from the centre, an eighth of a turn each, so that none cuts a corner.
    void AddSector(QuadList& quads, float turns, Pixel color) const {
        constexpr float STEP = 1.0F / 8;
        const auto rim = [&](float turn) {
            const Vec2 direction(std::sin(turn * 2 * PI), std::cos(turn * 2 * PI));
            const float reach = std::max(std::abs(direction.x), std::abs(direction.y));
            return At(place.At(Anchor::Center + direction / (2 * reach)), color);
        };
        for (int i = 0; static_cast<float>(i) * STEP < turns; ++i) {
            const float from = static_cast<float>(i) * STEP;
            const QuadVertex end = rim(std::min(from + STEP, turns));
            quads.Add({At(place.Center(), color), rim(from), end, end});
        }
    }
};

/// A sliced sprite has three patches each way.
constexpr std::size_t SLICES = 9;
constexpr std::size_t MIDDLE = SLICES / 2;
using Slicing = std::array<Patch, SLICES>;

Rect WithAspectOf(Vec2 size, const Rect& rect) {
    const Vec2 half = size * std::min(rect.Width() / size.x, rect.Height() / size.y) * 0.5F;
    return {rect.Center() - half, rect.Center() + half};
}

Rect FilledPart(const Rect& rect, Image::Fill fill, float amount) {
    switch (fill) {
    case Image::Fill::LeftToRight: return {rect.min, rect.At({amount, 1})};
    case Image::Fill::RightToLeft: return {rect.At({1 - amount, 0}), rect.max};
    case Image::Fill::BottomToTop: return {rect.min, rect.At({1, amount})};
    case Image::Fill::TopToBottom: return {rect.At({0, 1 - amount}), rect.max};
    default: return rect;
    }
}

/// The one colour of that part of a picture, if it has just one.
std::optional<Pixel> FlatColor(const Bitmap& bitmap, const Rect& uv) {
    const Vec2 size(bitmap.Width(), bitmap.Height());
    const glm::ivec2 min = glm::floor(glm::clamp(uv.min, 0.0F, 1.0F) * size);
    const glm::ivec2 max = glm::ceil(glm::clamp(uv.max, 0.0F, 1.0F) * size);
    if (min.x >= max.x || min.y >= max.y) return {};
    const Pixel first = bitmap.At(min.x, min.y);
    for (int y = min.y; y < max.y; ++y) {
        for (int x = min.x; x < max.x; ++x) {
            if (std::bit_cast<std::uint32_t>(bitmap.At(x, y)) != std::bit_cast<std::uint32_t>(first)) return {};
        }
    }
    return first;
}

std::array<std::optional<Pixel>, SLICES> FlatColors(const Bitmap& bitmap, const Slicing& slices) {
    std::array<std::optional<Pixel>, SLICES> colors;
    for (std::size_t i = 0; i < SLICES; ++i) colors[i] = FlatColor(bitmap, slices[i].uv);
    return colors;
}

Pixel Tinted(Pixel pixel, Pixel tint) {
    const auto times = [](int a, int b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
    return {times(pixel.r, tint.r), times(pixel.g, tint.g), times(pixel.b, tint.b), times(pixel.a, tint.a)};
}

/// The patches of a sliced sprite, a row at a time from the bottom left.
Slicing Slices(const Sprite& sprite, const Rect& rect, float borderScale) {
    const SpriteBorder border = sprite.Border();
    const Vec2 low(border.left, border.bottom);
    const Vec2 high(border.right, border.top);
    // Corners that would meet shrink on both axes, and so stay round.
    const Vec2 room = rect.Size() / glm::max(low + high, Vec2(1e-3F));
    const float scale = std::min({borderScale, room.x, room.y});

    const std::array places{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    const std::array uvs{Vec2(0), low / sprite.Size(), 1.0F - high / sprite.Size(), Vec2(1)};
    Slicing patches;
    for (std::size_t i = 0; i < SLICES; ++i) {
        const std::size_t x = i % 3, y = i / 3;
        const auto cell = [&](const auto& at) { return Rect{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}; };
        patches[i] = {cell(places), cell(uvs)};
    }
    return patches;
}

bool HasBorder(const Sprite& sprite) {
    const SpriteBorder border = sprite ? sprite.Border() : SpriteBorder();
    return border.left + border.bottom + border.right + border.top > 0;
}

}

Image::Image() : Image(Setup{}) {}

Image::Image(Setup setup)
    : Graphic(setup.color, setup.raycastTarget),
      _sprite(std::move(setup.sprite)),
      _preserveAspect(setup.preserveAspect),
      _borderScale(setup.borderScale),
      _fillsMiddle(setup.fillsMiddle),
      _fill(setup.fill),
      _fillAmount(Clamp01(setup.fillAmount)),
      _uvRect(setup.uvRect) {}

void Image::SetNativeSize() {
    if (_sprite) RectTransform().SetSize(_sprite.Size());
}

void Image::OnPopulateMesh(QuadList& quads, const Rect& rect, Platform::Color tint) {
    if (rect.Width() <= 0 || rect.Height() <= 0) return;
    if (_sprite) quads.SetStyle({.texture = _sprite.Texture()});

    const Pixel color = Pixel::From(tint);
    const Patch whole{_preserveAspect && _sprite ? WithAspectOf(_sprite.Size(), rect) : rect, _uvRect};
    if (_fill == Fill::Radial) return whole.AddSector(quads, _fillAmount, color);

    const Rect window = FilledPart(whole.place, _fill, _fillAmount);
    if (!HasBorder(_sprite)) return whole.AddPart(quads, window, color);
    const Slicing slices = Slices(_sprite, whole.place, _borderScale);
    // Where the patches lie in the texture depends on the sprite alone.
    const std::shared_ptr<Texture>& texture = _sprite.Texture();
    if (_flats.of.lock() != texture) _flats = {texture, FlatColors(texture->Pixels(), slices)};
    std::array<std::optional<Pixel>, SLICES> flats = _flats.colors;
    if (!_fillsMiddle) flats[MIDDLE] = Pixel{0, 0, 0, 0};
    const auto isClear = [&](std::size_t i) { return flats[i] && flats[i]->a == 0; };
    float flatArea = 0;
    for (std::size_t i = 0; i < SLICES; ++i) flatArea += flats[i] && !isClear(i) ? slices[i].place.Area() : 0;

    // Patches of one colour go together after the rest, when they are worth a draw of their own. Clear ones go.
    const bool sparesTexture = flatArea >= LARGE_AREA;
    for (std::size_t i = 0; i < SLICES; ++i) {
        if (!flats[i] || (!isClear(i) && !sparesTexture)) slices[i].AddPart(quads, window, color);
    }
    if (!sparesTexture) return;
    quads.SetStyle({});
    for (std::size_t i = 0; i < SLICES; ++i) {
        if (flats[i] && !isClear(i)) slices[i].AddPart(quads, window, Tinted(*flats[i], color));
    }
}

}
