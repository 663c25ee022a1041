/*
 * Makes handles to pictures whose texture is created at first use and, where a function can make
 * it, may be dropped and made again. Copies of a handle share one source, which holds that
 * function, the texture, size, border and path. Texture() runs the function when the texture is
 * missing, and Size() does so only while the size is unknown. A static map from path to handle
 * lets Load give the same source again, and UnloadUnused compares owners against the map's own
 * reference.
 */
#include "platform/render/Sprite.h"

#include <algorithm>
#include <map>

#include "platform/core/Log.h"
#include "platform/render/Graphics.h"
#include "platform/render/Mesh.h"
#include "platform/system/Assets.h"

namespace Platform {

// Either `make` or `texture` is set from the start, since Texture() calls `make` unchecked
// whenever there is no texture.
struct Sprite::Source {
    /// Makes the texture, and sets the size if that was not known.
    std::function<void(Source&)> make;
    SpriteBorder border;
    std::optional<Vec2> size;
    std::shared_ptr<Platform::Texture> texture;
    std::string path;
};

namespace {

constexpr Sampling SMOOTH{.mipmaps = true};

std::map<std::string, Sprite, std::less<>>& Known() {
    static std::map<std::string, Sprite, std::less<>> sprites;
    return sprites;
}

/// Drawings are rasterised finer than their size, to stay sharp on dense screens and when shown large.
int RasterWidth(const Bitmap& natural) {
    const int longest = std::max(natural.Width(), natural.Height());
    // The longer side is doubled, held between 256 and 1024, but never made shorter: 24 by 48
    // gives 24 * 256 / 48 = 128 wide, while a side of 2000 stays.
    return natural.Width() * std::max(longest, std::clamp(2 * longest, 256, 1024)) / longest;
}

/// Sets `size` to the picture's own.
std::shared_ptr<Texture> DecodeTexture(const std::string& bytes, bool isDrawing, std::optional<Vec2>& size) {
    std::optional<Bitmap> pixels = Bitmap::Decode(bytes);
    if (!pixels) return nullptr;
    // Taken before the finer drawing replaces the pixels, so the size does not grow with the
    // raster.
    size = Vec2(pixels->Width(), pixels->Height());
    if (isDrawing) pixels = Bitmap::FromSvg(bytes, RasterWidth(*pixels));
    return pixels ? Texture::Create(std::move(*pixels), SMOOTH) : nullptr;
}

/// White, with an alpha that depends on the place, from -1 to 1 each way.
Sprite Spot(float (*alphaAt)(Vec2)) {
    constexpr int SIZE = 64;
    return Sprite::Painted(Vec2(SIZE), [alphaAt] {
        Bitmap bitmap(SIZE, SIZE);
        for (int y = 0; y < SIZE; ++y) {
            for (int x = 0; x < SIZE; ++x)
                bitmap.At(x, y) =
                    Pixel::From(Color::White().WithAlpha(alphaAt(Vec2(x, y) * (2.0F / (SIZE - 1)) - 1.0F)));
        }
        return bitmap;
    });
}

}

Sprite::Sprite(Source source) : _source(std::make_shared<Source>(std::move(source))) {}

Sprite Sprite::Load(std::string_view path) {
    if (const auto known = Known().find(path); known != Known().end()) return known->second;
    if (path.empty()) return {};

    std::string stem(path);
    stem.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(stem.front())));
    for (const std::string& file : {stem + ".svg", stem + ".png"}) {
        if (!Assets::Exists(file)) continue;
        const Sprite sprite(Source{[file](Source& source) {
            source.texture = DecodeTexture(Assets::Read(file), file.ends_with(".svg"), source.size);
        }});
        Register(std::string(path), sprite);
        return sprite;
    }
    // A miss is not remembered, so the next call looks for the files again.
    return {};
}

void Sprite::Register(std::string path, Sprite sprite) {
    // The path lies in the shared source, so every copy sees it, and a sprite registered twice
    // reports the later path.
    if (sprite) sprite._source->path = path;
    Known().insert_or_assign(std::move(path), std::move(sprite));
}

void Sprite::UnloadUnused() {
    for (const auto& [path, sprite] : Known()) {
        // One owner means the map alone. A sprite registered under two paths counts two and is
        // kept, and an empty handle counts zero.
        if (sprite._source.use_count() == 1) sprite.Unload();
    }
}

void Sprite::Unload() const {
    // A sprite that was given its texture could not make it again.
    if (_source && _source->make) _source->texture.reset();
}

std::vector<Sprite> Sprite::Registered() {
    std::vector<Sprite> sprites;
    for (const auto& [path, sprite] : Known()) sprites.push_back(sprite);
    return sprites;
}

Sprite Sprite::Painted(Vec2 size, std::function<Bitmap()> paint, SpriteBorder border, Sampling sampling) {
    return Sprite(
        {[paint = std::move(paint), sampling](Source& source) { source.texture = Texture::Create(paint(), sampling); },
         border, size});
}

Sprite Sprite::FromSvg(std::string svg, SpriteBorder border) {
    return Sprite(
        {[svg = std::move(svg)](Source& source) { source.texture = DecodeTexture(svg, true, source.size); }, border});
}

Sprite Sprite::FromModel(const Mesh& model, Portrait portrait) {
    // The model is captured by value, as the picture may be rendered long after this call returns.
    return Painted(
        {portrait.width, portrait.height}, [model, portrait] { return Graphics::Render(model, portrait); }, {}, SMOOTH);
}

Sprite Sprite::FromTexture(std::shared_ptr<Platform::Texture> texture, SpriteBorder border) {
    if (!texture) return {};
    const Vec2 size(texture->Width(), texture->Height());
    return Sprite({.border = border, .size = size, .texture = std::move(texture)});
}

Sprite Sprite::SoftDot() {
    static const Sprite dot = Spot([](Vec2 at) { return SmoothStep(1 - Length(at)); });
    return dot;
}

Sprite Sprite::Glint() {
    static const Sprite glint = Spot([](Vec2 at) {
        // Positive only near the axes: 1 at the centre, 0 at the four tips, about -0.37 at (0.5,
        // 0.5).
        const float star = 1 - std::pow(std::abs(at.x), 0.55F) - std::pow(std::abs(at.y), 0.55F);
        return std::max(SmoothStep(star * 9), 0.4F * SmoothStep(1 - 1.3F * Length(at)));
    });
    return glint;
}

const std::string& Sprite::Path() const {
    static const std::string none;
    return _source ? _source->path : none;
}

Vec2 Sprite::Size() const {
    if (!_source) return Vec2(0);
    if (!_source->size) Texture();
    // The size is still unset when decoding failed, which gives 1 by 1.
    return _source->size.value_or(Vec2(1));
}

SpriteBorder Sprite::Border() const { return _source ? _source->border : SpriteBorder(); }

const std::shared_ptr<Texture>& Sprite::Texture() const {
    if (!_source) return Texture::White();
    if (_source->texture) return _source->texture;

    Log::Guard([this] { _source->make(*_source); });
    if (!_source->texture) {
        Log::Error("The picture \"" + _source->path + "\" could not be read.");
        // White is kept as the texture, so a failure is logged once and not at every call, until
        // Unload clears it and the next call tries again.
        _source->texture = Texture::White();
    }
    return _source->texture;
}

}
