#include "platform/render/QuadTrimmer.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>

namespace Platform {
namespace {

/// A cut costs the renderer more triangles; below this many hidden pixels it saves less than they cost.
constexpr float WORTHWHILE_PIXELS = 1024;
constexpr int OPAQUE = 255;
/// A picture is looked at in squares of so many pixels of the screen for its parts of one colour, and only on a quad
/// of at least so many pixels.
constexpr float FLAT_CELL = 16;
constexpr float LEAST_PICTURE_PIXELS = 4096;

/// Whether the quad is a rectangle along the axes of its list, corners in order round it.
bool IsUpright(std::span<const QuadVertex> corners) {
    const auto at = [&](int corner) { return corners[static_cast<size_t>(corner)].position; };
    const bool isFlat = at(0).z == at(1).z && at(0).z == at(2).z && at(0).z == at(3).z;
    const bool upFirst = at(0).x == at(1).x && at(2).x == at(3).x && at(0).y == at(3).y && at(1).y == at(2).y;
    const bool acrossFirst = at(0).y == at(1).y && at(2).y == at(3).y && at(0).x == at(3).x && at(1).x == at(2).x;
    return isFlat && (upFirst || acrossFirst);
}

bool IsOneColour(std::span<const QuadVertex> corners) {
    return std::ranges::all_of(corners, [&](const QuadVertex& corner) {
        return corner.color == corners[0].color && corner.edge == corners[0].edge &&
               corner.softness == corners[0].softness;
    });
}

bool IsPlain(const QuadList::Style& style) {
    return (!style.texture || style.texture == Texture::White()) && !style.distanceField && !style.rim;
}

/// A picture whose parts of one colour may be drawn plain, and whose clear parts add nothing: not a distance field,
/// nor repeated across the quad.
bool IsFlattenable(const QuadList::Style& style) {
    return !IsPlain(style) && !style.distanceField && !style.rim && !style.texture->Sampling().repeat;
}

Rect PixelsOf(std::span<const QuadVertex> corners, const Mat4& toPixels) {
    Rect pixels{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const QuadVertex& corner : corners) {
        const Vec2 at(TransformPoint(toPixels, corner.position));
        pixels = {glm::min(pixels.min, at), glm::max(pixels.max, at)};
    }
    return pixels;
}

bool Holds(const Rect& outer, const Rect& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

Rect Overlap(const Rect& one, const Rect& other) {
    return {glm::max(one.min, other.min), glm::min(one.max, other.max)};
}

/// Replaces each piece that overlaps the hole with up to four around it.
void Subtract(std::vector<Rect>& pieces, const Rect& hole) {
    std::vector<Rect> kept;
    for (const Rect& piece : pieces) {
        if (!piece.Overlaps(hole)) {
            kept.push_back(piece);
            continue;
        }
        const float low = std::max(piece.min.y, hole.min.y), high = std::min(piece.max.y, hole.max.y);
        if (piece.min.y < hole.min.y) kept.push_back({piece.min, {piece.max.x, hole.min.y}});
        if (hole.max.y < piece.max.y) kept.push_back({{piece.min.x, hole.max.y}, piece.max});
        if (piece.min.x < hole.min.x) kept.push_back({{piece.min.x, low}, {hole.min.x, high}});
        if (hole.max.x < piece.max.x) kept.push_back({{hole.max.x, low}, {piece.max.x, high}});
    }
    pieces = std::move(kept);
}

/// From one value to another, exactly at either end.
float Along(float from, float to, float share) {
    if (share == 0 || from == to) return from;
    return share == 1 ? to : from + share * (to - from);
}

/// A quad that is an upright rectangle on the screen, and the values at any point of it.
class Upright {
public:
    Upright(std::span<const QuadVertex> corners, const Mat4& toPixels)
        : _corners(corners), _origin(TransformPoint(toPixels, corners[0].position)) {
        _first = Vec2(TransformPoint(toPixels, corners[3].position)) - _origin;
        _second = Vec2(TransformPoint(toPixels, corners[1].position)) - _origin;
    }

    /// How far a pixel is along the first side (from corner 0 to 3) and along the second (from 0 to 1). Each side
    /// runs along one axis of the screen.
    Vec2 ShareAt(Vec2 pixel) const {
        const Vec2 offset = pixel - _origin;
        return _first.x != 0 ? Vec2(offset.x / _first.x, offset.y / _second.y)
                             : Vec2(offset.y / _first.y, offset.x / _second.x);
    }

    QuadVertex At(Vec2 share) const {
        QuadVertex made = _corners[0];
        for (int axis = 0; axis < 3; ++axis) made.position[axis] = Within(&QuadVertex::position, axis, share);
        for (int axis = 0; axis < 2; ++axis) made.uv[axis] = Within(&QuadVertex::uv, axis, share);
        return made;
    }

    /// The corners of a piece, given in pixels, in the same order round it.
    std::array<QuadVertex, 4> Piece(const Rect& pixels) const {
        const Vec2 low = ShareAt(pixels.min), high = ShareAt(pixels.max);
        return {At(low), At({low.x, high.y}), At(high), At({high.x, low.y})};
    }

private:
    /// A value that changes along one side at most, as positions and a picture's coordinates do on an upright
    /// rectangle, and so is exact where a piece meets the quad's own edges.
    template <typename Member>
    float Within(Member member, int axis, Vec2 share) const {
        const float first = (_corners[0].*member)[axis], alongFirst = (_corners[3].*member)[axis],
                    alongSecond = (_corners[1].*member)[axis];
        if (alongSecond == first) return Along(first, alongFirst, share.x);
        if (alongFirst == first) return Along(first, alongSecond, share.y);
        return first + share.x * (alongFirst - first) + share.y * (alongSecond - first);
    }

    std::span<const QuadVertex> _corners;
    Vec2 _origin, _first{0}, _second{0};
};

/// A part of a picture where it is all one colour.
struct Flat {
    Rect pixels;
    Pixel colour;
};

/// Where a picture drawn on the quad is all one colour, as rectangles of whole pixels within `pixels`. A pixel there
/// would take its colour only from texels of that colour, even from the coarsest level of its mipmaps that could be
/// read.
std::vector<Flat> FlatParts(const Texture& texture, const Upright& quad, const Rect& pixels) {
    const Vec2 size(texture.Width(), texture.Height());
    const Vec2 first = quad.At(quad.ShareAt(pixels.min)).uv * size, end = quad.At(quad.ShareAt(pixels.max)).uv * size;
    const Vec2 texels = glm::abs(end - first);
    const float texelsPerPixel = std::max(texels.x, texels.y) / std::min(pixels.Width(), pixels.Height());
    // The screen's samplers take the nearest level, which is never coarser than this.
    const int level =
        texture.Sampling().mipmaps ? static_cast<int>(std::ceil(std::log2(std::max(texelsPerPixel, 1.0F)))) : 0;
    // A filtered texel reaches its neighbours, which at that level are so many texels of the picture away.
    const float reach = static_cast<float>(1 << level) + 1;

    std::vector<Flat> flat;
    for (float y = std::floor(pixels.min.y); y < pixels.max.y; y += FLAT_CELL) {
        for (float x = std::floor(pixels.min.x); x < pixels.max.x; x += FLAT_CELL) {
            const Rect cell = Overlap({{x, y}, {x + FLAT_CELL, y + FLAT_CELL}}, pixels);
            const Vec2 one = quad.At(quad.ShareAt(cell.min)).uv * size,
                       other = quad.At(quad.ShareAt(cell.max)).uv * size;
            const glm::ivec2 low(glm::floor(glm::min(one, other) - reach)),
                high(glm::ceil(glm::max(one, other) + reach));
            const std::optional<Pixel> colour = texture.ColourWithin(low, high);
            if (!colour) continue;
            Flat* before = flat.empty() ? nullptr : &flat.back();
            if (before && before->colour == *colour && before->pixels.max.x == cell.min.x &&
                before->pixels.min.y == cell.min.y) {
                before->pixels.max.x = cell.max.x;
            } else {
                flat.push_back({cell, *colour});
            }
        }
    }
    // Runs of cells in one row are joined to the same run of the same colour in the row below, which leaves fewer
    // pieces.
    for (size_t i = 0; i < flat.size(); ++i) {
        for (size_t j = i + 1; j < flat.size(); ++j) {
            const Rect &below = flat[i].pixels, &above = flat[j].pixels;
            if (above.min.y > below.max.y) break;
            if (above.min.y != below.max.y || above.min.x != below.min.x || above.max.x != below.max.x ||
                flat[j].colour != flat[i].colour)
                continue;
            flat[i].pixels.max.y = above.max.y;
            flat.erase(flat.begin() + static_cast<std::ptrdiff_t>(j));
            --j;
        }
    }
    return flat;
}

/// The colour of a plain quad that draws what a quad of `tint` draws over a texel of `texel`.
Pixel Tinted(Pixel tint, Pixel texel) {
    const auto times = [](int one, int other) { return static_cast<uint8_t>((one * other + 127) / 255); };
    return {times(tint.r, texel.r), times(tint.g, texel.g), times(tint.b, texel.b), times(tint.a, texel.a)};
}

}

std::optional<QuadList> QuadTrimmer::Take(const QuadList& quads, int first, int end, const Mat4& toPixels) {
    // Seen in perspective, a list's quads are not where its corners alone would put them.
    if (!IsAffine(toPixels)) return std::nullopt;
    const bool isUpright = IsUpright(toPixels);
    // What each quad shows, taken from the last drawn: the quad whole, or pieces of it in pixels, possibly none, and
    // the parts of its picture that are of one colour, which are drawn plain.
    struct Shown {
        bool isWhole = true;
        std::vector<Rect> pieces;
        std::vector<Flat> flat;
    };
    std::vector<Shown> shown(static_cast<size_t>(std::max(end - first, 0)));
    bool isAnyCut = false;

    // A pixel is hidden only where an opaque quad is sure to cover its centre.
    const auto hide = [&](const Rect& covered) {
        const Rect hidden{glm::ceil(covered.min), glm::floor(covered.max)};
        if (hidden.Area() == 0 || std::ranges::any_of(_near, [&](const Rect& near) { return Holds(near, hidden); }))
            return;
        std::erase_if(_hidden, [&](const Rect& before) { return Holds(hidden, before); });
        _hidden.push_back(hidden);
    };

    const auto batches = quads.Batches();
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        const auto& [style, firstInBatch, countInBatch] = *batch;
        const int from = std::max(first, firstInBatch), to = std::min(end, firstInBatch + countInBatch);
        std::optional<Rect> clip;
        if (style.clip && isUpright) {
            const Vec2 one(TransformPoint(toPixels, Vec3(style.clip->min, 0)));
            const Vec2 other(TransformPoint(toPixels, Vec3(style.clip->max, 0)));
            clip = Rect{glm::min(one, other), glm::max(one, other)};
        }
        const bool isClipKnown = !style.clip || clip;
        for (int quad = to - 1; quad >= from; --quad) {
            const auto corners = quads.Vertices().subspan(4UL * quad, 4);
            const Rect pixels = PixelsOf(corners, toPixels);
            const bool isRectangle = isUpright && IsUpright(corners);
            Shown& mine = shown[static_cast<size_t>(quad - first)];

            _near.clear();
            std::ranges::copy_if(_hidden, std::back_inserter(_near),
                                 [&](const Rect& hidden) { return hidden.Overlaps(pixels); });
            if (std::ranges::any_of(_near, [&](const Rect& hidden) { return Holds(hidden, pixels); })) {
                mine = {false, {}, {}};
                isAnyCut = true;
                continue;
            }
            if (isRectangle && IsOneColour(corners)) {
                const Upright upright(corners, toPixels);
                const auto withoutHidden = [&](const Rect& part) {
                    std::vector<Rect> pieces{part};
                    for (const Rect& hidden : _near) {
                        if (Overlap(hidden, pixels).Area() >= WORTHWHILE_PIXELS) Subtract(pieces, hidden);
                    }
                    return pieces;
                };
                std::vector<Rect> pieces = withoutHidden(pixels);
                std::vector<Flat> flat;
                if (IsFlattenable(style) && pixels.Area() >= LEAST_PICTURE_PIXELS) {
                    const std::vector<Flat> parts = FlatParts(*style.texture, upright, pixels);
                    float area = 0;
                    for (const Flat& part : parts) area += part.pixels.Area();
                    for (const Flat& part : area >= WORTHWHILE_PIXELS ? parts : std::vector<Flat>{}) {
                        Subtract(pieces, part.pixels);
                        // Where it is clear nothing is drawn.
                        if (part.colour == Pixel{}) continue;
                        for (const Rect& piece : withoutHidden(part.pixels))
                            flat.push_back({piece, Tinted(corners[0].color, part.colour)});
                    }
                }
                if (!flat.empty() || pieces.size() != 1 || pieces.front() != pixels) {
                    mine = {false, std::move(pieces), std::move(flat)};
                    isAnyCut = true;
                }
            }

            if (!isRectangle || !isClipKnown) continue;
            const auto shownOn = [&](const Rect& part) { return clip ? Overlap(part, *clip) : part; };
            for (const Flat& part : mine.flat) {
                if (part.colour.a == OPAQUE) hide(shownOn(part.pixels));
            }
            const bool isOpaque = std::ranges::all_of(corners, [](const auto& c) { return c.color.a == OPAQUE; });
            if (isOpaque && IsPlain(style)) hide(shownOn(pixels));
        }
    }
    if (!isAnyCut) return std::nullopt;

    QuadList trimmed;
    for (const auto& [style, firstInBatch, countInBatch] : batches) {
        const int from = std::max(first, firstInBatch), to = std::min(end, firstInBatch + countInBatch);
        if (from >= to) continue;
        trimmed.SetStyle(style);
        for (int quad = from; quad < to; ++quad) {
            const auto corners = quads.Vertices().subspan(4UL * quad, 4);
            const Shown& mine = shown[static_cast<size_t>(quad - first)];
            if (mine.isWhole) {
                trimmed.Add({corners[0], corners[1], corners[2], corners[3]});
                continue;
            }
            const Upright upright(corners, toPixels);
            for (const Rect& piece : mine.pieces) trimmed.Add(upright.Piece(piece));
            if (mine.flat.empty()) continue;
            QuadList::Style plain = style;
            plain.texture = nullptr;
            trimmed.SetStyle(plain);
            for (const Flat& part : mine.flat) {
                std::array<QuadVertex, 4> piece = upright.Piece(part.pixels);
                for (QuadVertex& corner : piece) corner.color = part.colour;
                trimmed.Add(piece);
            }
            trimmed.SetStyle(style);
        }
    }
    return trimmed;
}

}
