/*
 * Moves pictures between encoded bytes and `Pixel` arrays through SDL surfaces, and back out as
 * PNG. Decoding wraps the bytes in a stream, lets SDL_image load a surface, and `Take` converts
 * that to RGBA and copies it. `EncodePng` goes the other way, through a stream that appends to a
 * string, and `SavePng` writes that string to disk. Both directions flip the rows through `RowOf`,
 * since a bitmap's row 0 is the bottom one.
 */
#include "platform/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "platform/core/Math.h"
#include "platform/system/Files.h"

namespace Platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The stream reads the caller's bytes in place, so they must outlive it.
Stream Open(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

/// A surface's rows run from the top down.
void* RowOf(SDL_Surface& surface, int y) {
    return static_cast<char*>(surface.pixels) + static_cast<ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

// Takes ownership of `loaded`, which may be null after a failed load.
std::optional<Bitmap> Take(SDL_Surface* loaded) {
    const Surface original(loaded, SDL_FreeSurface);
    const Surface surface(loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                          SDL_FreeSurface);
    if (!surface || surface->w == 0 || surface->h == 0) return std::nullopt;
    Bitmap bitmap(surface->w, surface->h);
    // Row by row, since the rows flip and a surface's pitch may exceed its width in bytes.
    for (int y = 0; y < surface->h; ++y) std::memcpy(&bitmap.At(0, y), RowOf(*surface, y), sizeof(Pixel) * surface->w);
    return bitmap;
}

}

Pixel Pixel::From(Color color) {
    // Rounds to the nearest step, so a byte that went through `ToColor` comes back the same.
    const auto byte = [](float channel) { return static_cast<uint8_t>(std::lrint(Clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color Pixel::ToColor() const {
    const auto channel = [](uint8_t byte) { return static_cast<float>(byte) / 255; };
    return {channel(r), channel(g), channel(b), channel(a)};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _pixels(static_cast<size_t>(_width) * _height, fill) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    const Stream stream = Open(bytes);
    // The 0 leaves closing to `stream`, which would otherwise close it twice.
    return stream ? Take(IMG_Load_RW(stream.get(), 0)) : std::nullopt;
}

std::optional<Bitmap> Bitmap::FromSvg(std::string_view svg, int width) {
    const Stream stream = Open(svg);
    // A height of 0 keeps the drawing's proportions.
    return stream ? Take(IMG_LoadSizedSVG_RW(stream.get(), width, 0)) : std::nullopt;
}

Bitmap Bitmap::Crop(int x, int y, int width, int height) const {
    Bitmap part(width, height);
    // `Crop(-1, 0, 3, 1)` copies columns 0 and 1 into the part's columns 1 and 2, and its column 0
    // keeps the transparent fill.
    for (int row = std::max(y, 0); row < std::min(y + height, _height); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + width, _width); ++column)
            part.At(column - x, row - y) = At(column, row);
    }
    return part;
}

std::string Bitmap::EncodePng() const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    const Stream stream(SDL_AllocRW(), SDL_RWclose);
    // Set before the first return, since the deleter calls `close` on each way out.
    if (stream) stream->close = [](SDL_RWops* self) { return SDL_FreeRW(self), 0; };
    if (IsEmpty() || !surface || !stream) return {};
    for (int y = 0; y < _height; ++y)
        std::memcpy(RowOf(*surface, y), &_pixels[static_cast<size_t>(y) * _width], sizeof(Pixel) * _width);

    std::string bytes;
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    return IMG_SavePNG_RW(surface.get(), stream.get(), 0) == 0 ? bytes : std::string();
}

bool Bitmap::SavePng(const std::string& path) const {
    const std::string bytes = EncodePng();
    // A failed encoding returns before the file at `path` is touched.
    if (bytes.empty()) return false;
    try {
        Files::Replace(path, bytes);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

}
