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

bool Texture::IsClearWithin(glm::ivec2 first, glm::ivec2 end) const {
    const glm::ivec2 size(Width(), Height()), blocks = (size + BLOCK - 1) / BLOCK;
    const int stride = blocks.x + 1;
    if (std::exchange(_blocksRevision, _revision) != _revision || _unclearBlocks.empty()) {
        // A table of sums, so that any span of blocks is told by four of them.
        _unclearBlocks.assign(static_cast<size_t>(stride) * (blocks.y + 1), 0);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                if (_pixels.At(x, y) == Pixel{}) continue;
                _unclearBlocks[static_cast<size_t>((y / BLOCK + 1) * stride + x / BLOCK + 1)] = 1;
            }
        }
        for (int y = 1; y <= blocks.y; ++y) {
            for (int x = 1; x <= blocks.x; ++x) {
                const auto at = [&](int column, int row) -> int& {
                    return _unclearBlocks[static_cast<size_t>(row * stride + column)];
                };
                at(x, y) += at(x - 1, y) + at(x, y - 1) - at(x - 1, y - 1);
            }
        }
    }
    const glm::ivec2 low = glm::clamp(first, glm::ivec2(0), size) / BLOCK;
    const glm::ivec2 high = (glm::clamp(end, glm::ivec2(0), size) + BLOCK - 1) / BLOCK;
    if (low.x >= high.x || low.y >= high.y) return true;
    const auto sum = [&](int column, int row) { return _unclearBlocks[static_cast<size_t>(row * stride + column)]; };
    return sum(high.x, high.y) - sum(low.x, high.y) - sum(high.x, low.y) + sum(low.x, low.y) == 0;
}

}
