/*
 * Turns a glyph into a small map of signed distances to its outline. The glyph is rasterized
 * larger than needed, and Seed writes its pixels into two grids, one for the distance to ink and
 * one for the distance to paper. Propagate completes each grid, and AverageDepth shrinks their
 * difference to texels. Seeding has to come first, and both grids must share one size and margin.
 */
#include "platform/ui/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

// FreeType's own distance renderer is far slower and trips over overlapping contours, so the glyph is
// drawn larger, measured pixel by pixel and scaled down.
constexpr int OVERSAMPLING = 3;
// In oversampled pixels: 7 * 3 = 21 on each side, room for the full falloff outside the glyph.
constexpr int MARGIN = DistanceField::SPREAD * OVERSAMPLING;
// Marks a square that is not known yet; PropagateLine leaves such pixels out of the envelope.
constexpr float FAR = 1e6F;

/// Squared distances from each pixel to the nearest pixel of a shape.
class Distances {
public:
    Distances(int width, int height, float initial)
        : _width(width), _height(height), _squares(static_cast<std::size_t>(width * height), initial) {}

    float& Square(int x, int y) { return _squares[static_cast<std::size_t>(y * _width + x)]; }

    /// Felzenszwalb and Huttenlocher's transform: the columns, then the rows.
    void Propagate() {
        for (int x = 0; x < _width; ++x) PropagateLine(&Square(x, 0), _height, _width);
        for (int y = 0; y < _height; ++y) PropagateLine(&Square(0, y), _width, 1);
    }

private:
    struct Parabola {
        float apex;
        float height;
        float lowestFrom;
    };

    // Gives each pixel the smallest sum of a seed's height and the squared distance to it. The
    // envelope has to be complete before the second loop, which overwrites the values it was built
    // from.
    void PropagateLine(float* line, std::ptrdiff_t count, std::ptrdiff_t stride) {
        _envelope.clear();
        for (std::ptrdiff_t i = 0; i < count; ++i) {
            if (line[i * stride] < FAR) AddToEnvelope(static_cast<float>(i), line[i * stride]);
        }
        // A column without seeds stays FAR here and gets its values from the pass over the rows.
        if (_envelope.empty()) return;

        auto lowest = _envelope.begin();
        for (std::ptrdiff_t i = 0; i < count; ++i) {
            const auto at = static_cast<float>(i);
            while (lowest + 1 != _envelope.end() && lowest[1].lowestFrom < at) ++lowest;
            line[i * stride] = lowest->height + (at - lowest->apex) * (at - lowest->apex);
        }
    }

    // Apexes must arrive in rising order, which also keeps the division below from dividing by
    // zero.
    void AddToEnvelope(float apex, float height) {
        for (; !_envelope.empty(); _envelope.pop_back()) {
            const Parabola& last = _envelope.back();
            // Where both parabolas are equally high: height 0 at 0 and height 4 at 4 give (4 / 4 +
            // 4) / 2 = 2.5, where both reach 6.25.
            const float crossing = ((height - last.height) / (apex - last.apex) + apex + last.apex) / 2;
            // The last parabola would be overtaken before it is ever the lowest, so it is dropped
            // and the one before it is tried.
            if (crossing <= last.lowestFrom) continue;
            _envelope.push_back({apex, height, crossing});
            return;
        }
        _envelope.push_back({apex, height, -FAR});
    }

    int _width;
    int _height;
    std::vector<float> _squares;
    std::vector<Parabola> _envelope;
};

/// A partly covered pixel lies within half a pixel of the edge, by as much as its coverage says.
void Seed(const Typeface::Coverage& coverage, Distances& toInk, Distances& toPaper) {
    auto pixel = coverage.pixels.begin();
    for (int y = MARGIN; y < MARGIN + coverage.height; ++y) {
        for (int x = MARGIN; x < MARGIN + coverage.width; ++x, ++pixel) {
            if (*pixel == 0) continue;
            // A coverage of 51 gives 0.2 - 0.5 = -0.3, so the pixel gets 0.09 towards ink and 0
            // towards paper.
            const float depth = static_cast<float>(*pixel) / 255 - 0.5F;
            toInk.Square(x, y) = depth < 0 ? depth * depth : 0;
            toPaper.Square(x, y) = *pixel == 255 ? FAR : depth > 0 ? depth * depth : 0;
        }
    }
}

float AverageDepth(Distances& toInk, Distances& toPaper, int texelX, int texelY) {
    float sum = 0;
    for (int y = texelY * OVERSAMPLING; y < (texelY + 1) * OVERSAMPLING; ++y) {
        for (int x = texelX * OVERSAMPLING; x < (texelX + 1) * OVERSAMPLING; ++x) {
            sum += std::sqrt(toPaper.Square(x, y)) - std::sqrt(toInk.Square(x, y));
        }
    }
    return sum / (OVERSAMPLING * OVERSAMPLING);
}

// Rounds up to whole texels: 40 pixels give (40 + 42 + 2) / 3 = 28.
int TexelsFor(int pixels) { return (pixels + 2 * MARGIN + OVERSAMPLING - 1) / OVERSAMPLING; }

}

DistanceField DistanceField::Of(Typeface& face, std::uint32_t glyph) {
    constexpr int PIXELS_PER_EM = TEXELS_PER_EM * OVERSAMPLING;
    const Typeface::Coverage coverage = face.Rasterize(glyph, PIXELS_PER_EM);
    if (coverage.pixels.empty()) return {};

    DistanceField field;
    field.width = TexelsFor(coverage.width);
    field.height = TexelsFor(coverage.height);
    field.topLeft = Vec2(coverage.left - MARGIN, coverage.top + MARGIN) / static_cast<float>(PIXELS_PER_EM);

    Distances toInk(field.width * OVERSAMPLING, field.height * OVERSAMPLING, FAR);
    Distances toPaper(field.width * OVERSAMPLING, field.height * OVERSAMPLING, 0);
    Seed(coverage, toInk, toPaper);
    toInk.Propagate();
    toPaper.Propagate();

    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            // Depths from -21 to 21 pixels map to 0 to 1; a depth of 0 gives 127.5, which rounds
            // to 128.
            const float level = 0.5F + AverageDepth(toInk, toPaper, x, y) / (2 * MARGIN);
            field.texels.push_back(static_cast<std::uint8_t>(std::lround(std::clamp(level, 0.0F, 1.0F) * 255)));
        }
    }
    return field;
}

}
