/*
 * Builds the mesh of a figure's torso from sheets of cloth wrapped round one body profile.
 * PaintTrunk selects the joint, flattens the round cross-section and lays the base clothing as
 * layer 0; PaintOutfit then adds trims and buttons over it. Wrap and Button both ask RadiusAt for
 * the body's radius, so a change to PROFILE moves the cloth and its buttons together. Higher
 * layers stand further out, which lets overlapping pieces cover one another.
 */
#include <cmath>

#include "content/models/Strokes.h"
#include "content/people/Models.h"

namespace Orvanstead::Content {
namespace {

/// Radius and height above the hips, from the seat to the neck.
constexpr Vec2 PROFILE[] = {{0.03F, -0.12F}, {0.19F, -0.06F}, {0.212F, 0.08F},
                            {0.2F, 0.36F},   {0.165F, 0.5F},  {0.05F, 0.585F}};
constexpr float DEPTH = 0.8F;
// SEAT, WAIST and COLLAR repeat the heights of the first, third and last knots of PROFILE, so they
// must move with it.
constexpr float SEAT = -0.12F;
constexpr float WAIST = 0.08F;
constexpr float COLLAR = 0.585F;
constexpr float ALL_ROUND = 180;
/// What one layer of cloth stands off the one beneath.
constexpr float LAYER = 0.007F;

float RadiusAt(float height) {
    // Stays on a real segment even for heights past either end. A height of 0.22 lies halfway
    // between the knots at 0.08 and 0.36, which gives a radius halfway from 0.212 to 0.2, or
    // 0.206.
    std::size_t upper = 1;
    while (upper + 1 < std::size(PROFILE) && PROFILE[upper].y < height) ++upper;
    const Vec2 from = PROFILE[upper - 1], to = PROFILE[upper];
    return Lerp(from.x, to.x, InverseLerp(from.y, to.y, height));
}

/// The lower or upper edge of a piece of cloth, which reaches `spread` degrees to either side of the front.
struct Hem {
    float height;
    float spread = ALL_ROUND;
};

void Wrap(const Sitter& sitter, Hem lower, Hem upper, int layer, const Paint& paint) {
    std::vector<float> heights{lower.height};
    for (const Vec2& knot : PROFILE) {
        // Rows at the knots let the cloth bend where the body does. The strict comparisons keep an
        // edge that lies on a knot from adding a second row at the same height.
        if (knot.y > lower.height && knot.y < upper.height) heights.push_back(knot.y);
    }
    heights.push_back(upper.height);

    const int strips = lower.spread == ALL_ROUND ? sitter.Sides(12, 8) : upper.spread > 45 && sitter.IsNear() ? 4 : 2;
    MeshShape cloth;
    cloth.AddGrid(strips + 1, heights.size(), [&](size_t column, size_t row) {
        const float y = heights[row];
        const float spread = Lerp(lower.spread, upper.spread, InverseLerp(lower.height, upper.height, y));
        // Columns run from -spread to +spread: 4 strips at 40 degrees stand at -40, -20, 0, 20 and
        // 40. A spread of 0 gathers the row into a point, as at the foot of a V-neck.
        const Vec3 out = Euler(0, spread * (2.0F * column / strips - 1), 0) * FORWARD;
        const float slope = (RadiusAt(y - 0.04F) - RadiusAt(y + 0.04F)) / 0.08F;
        const Vec3 normal = Normalized(out + UP * slope);
        return MeshShape::Point{out * RadiusAt(y) + UP * y + normal * (LAYER * layer), normal};
    });
    sitter.b.Surface(std::move(cloth), paint);
}

void Button(const Sitter& sitter, float x, float height, Color color) {
    if (!sitter.IsNear()) return;
    // Half a layer beyond layer 2. The button sits on the circle of this radius, so `x` must stay
    // smaller than it or the square root has no real result.
    const float radius = RadiusAt(height) + 2.5F * LAYER;
    sitter.b.Push({x, height, std::sqrt(radius * radius - x * x)}, {0, 180 + Degrees(std::asin(x / radius)), 0});
    FlatRound(sitter.b, Vec3(0), 0.019F, color, 7);
    sitter.b.Pop();
}

void PaintOutfit(const Sitter& sitter) {
    const Look& look = sitter.look;
    switch (look.outfit) {
    case Outfit::Stripes:
        for (const float y : {0.14F, 0.26F, 0.38F}) Wrap(sitter, {y}, {y + 0.055F}, 1, look.trim);
        Wrap(sitter, {0.48F, 0}, {COLLAR, 60}, 1, look.skin);
        break;
    case Outfit::Jacket:
        Wrap(sitter, {0.3F, 18}, {COLLAR, 85}, 1, look.top.Shaded(0.76F));
        Wrap(sitter, {WAIST, 15}, {COLLAR, 30}, 2, Shaded(look.trim));
        for (const float y : {0.15F, 0.25F}) Button(sitter, 0.085F, y, look.top.Shaded(0.6F));
        break;
    case Outfit::Suit:
        // Three nested pieces, each narrower at the collar than the one below it, so the layer
        // numbers decide what shows in the middle.
        Wrap(sitter, {0.18F, 0}, {COLLAR, 75}, 1, look.top.Shaded(0.72F));
        Wrap(sitter, {0.26F, 0}, {COLLAR, 42}, 2, look.trim);
        Wrap(sitter, {0.3F, 8}, {COLLAR, 7}, 3, look.accent);
        for (const float y : {0.11F, 0.18F}) Button(sitter, 0, y, BRASS);
        break;
    case Outfit::Dress:
        Wrap(sitter, {0.13F}, {0.185F}, 2, look.trim);
        Wrap(sitter, {0.465F}, {COLLAR}, 1, look.trim);
        for (const float y : {0.27F, 0.38F}) Button(sitter, 0, y, look.trim);
        break;
    case Outfit::Dungarees:
        Wrap(sitter, {WAIST}, {0.2F}, 1, look.bottom);
        Wrap(sitter, {0.2F, 42}, {0.4F, 36}, 1, look.bottom);
        for (const float x : {-0.08F, 0.08F}) Button(sitter, x, 0.36F, look.trim);
        break;
    case Outfit::Uniform:
        Wrap(sitter, {WAIST}, {0.115F}, 1, look.trim);
        Wrap(sitter, {0.51F}, {COLLAR}, 1, look.trim);
        Wrap(sitter, {0.115F, 22}, {0.48F, 40}, 1, look.top.Shaded(0.82F));
        for (const float y : {0.2F, 0.3F, 0.4F})
            sitter.b.Mirrored([&] { Button(sitter, 0.03F + 0.13F * y, y, look.trim); });
        break;
    }
}

}

void PaintTrunk(const Sitter& sitter) {
    const auto& [b, look, detail] = sitter;
    // Scales width by girth and depth by 0.8 of it, but leaves heights alone, so PROFILE heights
    // hold for every girth.
    b.Joint(Anatomy::TRUNK).Push(Vec3(0), Vec3(0), Vec3(1, 0, DEPTH) * look.girth + UP);
    Wrap(sitter, {WAIST}, {COLLAR}, 0, Shaded(look.top));
    if (look.hasSkirt) {
        const std::vector<Vec2> bell{{0, -0.15F}, {0.33F, -0.24F}, {0.285F, -0.04F}, {0.2F, 0.13F}};
        // The bell's top, 0.2 wide at 0.13, ends just inside the trunk, whose radius there is
        // about 0.21. The trunk joint is selected again because the outfit is painted next.
        b.Joint(Anatomy::SKIRT).Lathe(Vec3(0), bell, Shaded(look.bottom), sitter.Sides(12, 8)).Joint(Anatomy::TRUNK);
    } else {
        Wrap(sitter, {SEAT}, {WAIST}, 0, look.bottom.Shaded(0.92F));
    }
    PaintOutfit(sitter);
    b.Pop();
}

}
