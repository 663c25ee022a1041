#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"

namespace Platform {

/// A colour at 8 bits a channel, not premultiplied.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color);
    Color ToColor() const;
    bool operator==(const Pixel&) const = default;
};

/// Pixels in main memory. Rows run from the bottom up, like the screen.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Decodes a PNG file's bytes, or an SVG file's at its own size.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    /// Rasterises a drawing so that it is `width` pixels wide.
    static std::optional<Bitmap> FromSvg(std::string_view svg, int width);

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsEmpty() const { return _pixels.empty(); }
    Pixel& At(int x, int y) { return _pixels[static_cast<size_t>(y) * _width + x]; }
    Pixel At(int x, int y) const { return _pixels[static_cast<size_t>(y) * _width + x]; }
    std::span<Pixel> Pixels() { return _pixels; }
    std::span<const Pixel> Pixels() const { return _pixels; }

    /// A copy of a rectangle. What lies outside this bitmap is transparent.
    Bitmap Crop(int x, int y, int width, int height) const;

    /// The bytes of a PNG file; none for an empty bitmap.
    std::string EncodePng() const;
    [[nodiscard]] bool SavePng(const std::string& path) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

}
