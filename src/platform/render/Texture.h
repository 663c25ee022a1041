#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Bitmap.h"

namespace Platform {

struct Sampling {
    bool repeat = false;
    /// Keeps a picture calm when it is drawn much smaller than it is.
    bool mipmaps = false;
};

/// A picture that can be drawn. Always held by a shared pointer; it reaches the graphics device
/// when it is first drawn, and again after it has changed.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    static std::shared_ptr<Texture> Create(Bitmap pixels, Sampling sampling = {});
    static const std::shared_ptr<Texture>& White();

    int Width() const { return _pixels.Width(); }
    int Height() const { return _pixels.Height(); }
    Platform::Sampling Sampling() const { return _sampling; }
    const Bitmap& Pixels() const { return _pixels; }
    /// The pixels, to be changed or replaced before the next frame is drawn.
    Bitmap& Edit();
    /// Counts the edits.
    int Revision() const { return _revision; }
    /// The one colour of every pixel from `first` up to `end` each way, or nothing when they differ. Beyond its edges
    /// the picture reaches as far as its outermost pixels, as it does when drawn.
    std::optional<Pixel> ColourWithin(glm::ivec2 first, glm::ivec2 end) const;
    /// Whether every pixel there is clear: all of its channels nought, so that what is drawn from there adds nothing.
    bool IsClearWithin(glm::ivec2 first, glm::ivec2 end) const { return ColourWithin(first, end) == Pixel{}; }

private:
    /// A block of pixels: its colour, when all of its pixels have one, and how many blocks from it rightwards are of
    /// that colour, itself included; none for a block of more than one.
    struct Block {
        Pixel colour;
        int run = 0;
    };

    Texture(Bitmap pixels, Platform::Sampling sampling);

    Bitmap _pixels;
    Platform::Sampling _sampling;
    int _revision = 0;
    /// Counted when first asked, and again after an edit.
    mutable std::vector<Block> _blocks;
    mutable int _blocksRevision = -1;
};

}
