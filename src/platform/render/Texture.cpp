/*
 * Holds a picture's pixels and tells whether a span of them has one colour. Edit raises a
 * revision, and ColourWithin rebuilds its table of blocks when that differs from the one it last
 * saw, so repeated questions between edits share one scan.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <utility>

namespace Platform {
namespace {

/// The pixels are asked about in square blocks of this many each way, which is fine enough for what is drawn.
constexpr int BLOCK = 4;

}

Texture::Texture(Bitmap pixels, Platform::Sampling sampling) : _pixels(std::move(pixels)), _sampling(sampling) {}

std::shared_ptr<Texture> Texture::Create(Bitmap pixels, Platform::Sampling sampling) {
    return std::shared_ptr<Texture>(new Texture(std::move(pixels), sampling));
}

const std::shared_ptr<Texture>& Texture::White() {
    static const auto white = Create({1, 1, Pixel::From(Color::White())});
    return white;
}

// Call it anew for each round of changes: the revision rises here, not when the returned pixels
// are written.
Bitmap& Texture::Edit() {
    ++_revision;
    return _pixels;
}

std::optional<Pixel> Texture::ColourWithin(glm::ivec2 first, glm::ivec2 end) const {
    // Rounded up: 10 pixels make 3 blocks, the last only 2 wide.
    const glm::ivec2 size(Width(), Height()), blocks = (size + BLOCK - 1) / BLOCK;
    if (size.x == 0 || size.y == 0) return std::nullopt;
    const auto at = [&](int column, int row) -> Block& {
        return _blocks[static_cast<size_t>(row * blocks.x + column)];
    };
    if (std::exchange(_blocksRevision, _revision) != _revision || _blocks.empty()) {
        _blocks.assign(static_cast<size_t>(blocks.x) * blocks.y, {});
        for (int row = 0; row < blocks.y; ++row) {
            // Leftwards, since each run adds one to its right neighbour's: three blocks alike get
            // 3, 2, 1.
            for (int column = blocks.x - 1; column >= 0; --column) {
                const Pixel colour = _pixels.At(column * BLOCK, row * BLOCK);
                bool isMixed = false;
                for (int y = row * BLOCK; y < std::min((row + 1) * BLOCK, size.y) && !isMixed; ++y) {
                    for (int x = column * BLOCK; x < std::min((column + 1) * BLOCK, size.x); ++x)
                        isMixed = isMixed || _pixels.At(x, y) != colour;
                }
                // Its run stays 0, which no span can pass.
                if (isMixed) continue;
                const bool isNextAlike =
                    column + 1 < blocks.x && at(column + 1, row).run > 0 && at(column + 1, row).colour == colour;
                at(column, row) = {colour, isNextAlike ? at(column + 1, row).run + 1 : 1};
            }
        }
    }
    // Drawn, the picture is clamped to its edges, so a span beyond them is its outermost pixels.
    const glm::ivec2 firstPixel = glm::clamp(first, glm::ivec2(0), size - 1);
    const glm::ivec2 low = firstPixel / BLOCK;
    // Holds at least one pixel, even for an empty span, and is rounded out to whole blocks: pixels
    // 3 up to 5 take in blocks 0 and 1.
    const glm::ivec2 high = (glm::clamp(end, firstPixel + 1, size) + BLOCK - 1) / BLOCK;
    const Pixel colour = at(low.x, low.y).colour;
    for (int row = low.y; row < high.y; ++row) {
        const Block& start = at(low.x, row);
        if (start.run < high.x - low.x || start.colour != colour) return std::nullopt;
    }
    return colour;
}

}
