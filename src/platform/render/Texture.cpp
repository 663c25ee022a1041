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

Bitmap& Texture::Edit() {
    ++_revision;
    return _pixels;
}

std::optional<Pixel> Texture::ColourWithin(glm::ivec2 first, glm::ivec2 end) const {
    const glm::ivec2 size(Width(), Height()), blocks = (size + BLOCK - 1) / BLOCK;
    if (size.x == 0 || size.y == 0) return std::nullopt;
    const int stride = blocks.x + 1;
    const auto at = [&](int column, int row) -> BlockSums& {
        return _blocks[static_cast<size_t>(row * stride + column)];
    };
    if (std::exchange(_blocksRevision, _revision) != _revision || _blocks.empty()) {
        // A table of sums, so that any span of blocks is told by four of them.
        _blocks.assign(static_cast<size_t>(stride) * (blocks.y + 1), {});
        for (int row = 0; row < blocks.y; ++row) {
            for (int column = 0; column < blocks.x; ++column) {
                const Pixel first = _pixels.At(column * BLOCK, row * BLOCK);
                bool isMixed = false;
                for (int y = row * BLOCK; y < std::min((row + 1) * BLOCK, size.y) && !isMixed; ++y) {
                    for (int x = column * BLOCK; x < std::min((column + 1) * BLOCK, size.x); ++x)
                        isMixed = isMixed || _pixels.At(x, y) != first;
                }
                BlockSums& block = at(column + 1, row + 1);
                block.mixed = isMixed ? 1 : 0;
                if (isMixed) continue;
                const std::array<int64_t, 4> channels{first.r, first.g, first.b, first.a};
                for (size_t channel = 0; channel < channels.size(); ++channel) {
                    block.sums[channel] = channels[channel];
                    block.squares[channel] = channels[channel] * channels[channel];
                }
            }
        }
        for (int row = 1; row <= blocks.y; ++row) {
            for (int column = 1; column <= blocks.x; ++column) {
                BlockSums &sum = at(column, row), &left = at(column - 1, row), &below = at(column, row - 1),
                          &both = at(column - 1, row - 1);
                sum.mixed += left.mixed + below.mixed - both.mixed;
                for (size_t channel = 0; channel < sum.sums.size(); ++channel) {
                    sum.sums[channel] += left.sums[channel] + below.sums[channel] - both.sums[channel];
                    sum.squares[channel] += left.squares[channel] + below.squares[channel] - both.squares[channel];
                }
            }
        }
    }
    // Drawn, the picture is clamped to its edges, so a span beyond them is its outermost pixels.
    const glm::ivec2 firstPixel = glm::clamp(first, glm::ivec2(0), size - 1);
    const glm::ivec2 low = firstPixel / BLOCK;
    const glm::ivec2 high = (glm::clamp(end, firstPixel + 1, size) + BLOCK - 1) / BLOCK;
    const auto within = [&](auto member) {
        return member(at(high.x, high.y)) - member(at(low.x, high.y)) - member(at(high.x, low.y)) +
               member(at(low.x, low.y));
    };
    if (within([](const BlockSums& sums) { return sums.mixed; }) != 0) return std::nullopt;
    const int64_t count = static_cast<int64_t>(high.x - low.x) * (high.y - low.y);
    std::array<uint8_t, 4> colour{};
    for (size_t channel = 0; channel < colour.size(); ++channel) {
        const int64_t sum = within([&](const BlockSums& sums) { return sums.sums[channel]; });
        const int64_t squares = within([&](const BlockSums& sums) { return sums.squares[channel]; });
        // Values are all alike only when their squares add up to no more than their mean's.
        if (count * squares != sum * sum) return std::nullopt;
        colour[channel] = static_cast<uint8_t>(sum / count);
    }
    return Pixel{colour[0], colour[1], colour[2], colour[3]};
}

}
