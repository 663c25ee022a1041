/*
 * Makes framed pictures and other wall decorations out of flat coloured shapes layered towards the
 * viewer. FramedPicture draws frame and mount, then hands an Easel to one painter function, whose
 * strokes are given in picture coordinates and scaled to the real size. The order of strokes
 * matters, since a later one covers an earlier one. The clock and the mirror set their layers'
 * depths by hand instead.
 */
#include "content/models/Pictures.h"

#include "content/models/Strokes.h"

namespace Orvanstead::Content {
namespace {

/// A picture's surface, from -1 to 1 each way. Each stroke lies a little in front of the one before.
class Easel {
public:
    // Keeps a reference to the builder, which therefore has to outlive the easel. Halving the size
    // lets coordinates from -1 to 1 reach from edge to edge.
    Easel(MeshBuilder& builder, Vec2 size) : _builder(builder), _half(size / 2.0F) {}

    // Takes the outline by value because it scales the points in place. They are then already in
    // metres from the centre, so the shape is placed at zero.
    Easel& Fill(std::vector<Vec2> outline, const Paint& paint) {
        for (Vec2& point : outline) point *= _half;
        Flat(_builder, Next(Vec2(0)), outline, paint);
        return *this;
    }
    Easel& Band(float bottom, float top, Color lower, Color upper) {
        return Fill({{-1, top}, {1, top}, {1, bottom}, {-1, bottom}}, Paint::Fade(lower, upper));
    }
    // The centre scales with width and height separately, but the radius with the shorter half, so
    // a spot stays round in an oblong picture. With halves of 0.5 and 0.3 m, a radius of 0.2
    // becomes 0.06 m.
    Easel& Spot(Vec2 centre, float radius, Color color) {
        FlatRound(_builder, Next(centre), radius * std::min(_half.x, _half.y), color, 14);
        return *this;
    }

private:
    // Also advances the depth, so call it once per stroke. The first stroke lies at -0.0115 and
    // the sixth at -0.019.
    Vec3 Next(Vec2 at) { return {at * _half, _depth -= 0.0015F}; }

    MeshBuilder& _builder;
    Vec2 _half;
    float _depth = -0.01F;
};

// The snow cap reuses the peak's corner at -0.35, 0.6, so move both together. The last band covers
// the mountains' feet.
void Mountains(Easel& easel) {
    easel.Band(-1, 1, CREAM, SKY_BLUE)
        .Spot({0.6F, 0.55F}, 0.2F, MUSTARD)
        .Fill({{-1, -0.6F}, {-1, -0.2F}, {-0.35F, 0.6F}, {0.5F, -0.6F}}, Color::Hex(0x5E7FA6))
        .Fill({{-0.56F, 0.34F}, {-0.35F, 0.6F}, {-0.16F, 0.33F}, {-0.36F, 0.24F}}, IVORY)
        .Fill({{-0.2F, -0.6F}, {0.45F, 0.2F}, {1, -0.4F}, {1, -0.6F}}, TEAL)
        .Band(-1, -0.55F, DEEP_LEAF, LEAF);
}

void Sailboat(Easel& easel) {
    easel.Band(-0.35F, 1, CREAM, SKY_BLUE)
        .Band(-1, -0.35F, NAVY.Shaded(1.8F), TEAL.Shaded(1.3F))
        .Spot({-0.6F, 0.5F}, 0.2F, MUSTARD)
        .Fill({{0.08F, -0.28F}, {0.08F, 0.75F}, {0.55F, -0.28F}}, IVORY)
        .Fill({{-0.32F, -0.28F}, {0.03F, 0.55F}, {0.03F, -0.28F}}, CORAL)
        .Fill({{-0.4F, -0.35F}, {0.6F, -0.35F}, {0.42F, -0.58F}, {-0.25F, -0.58F}}, WALNUT);
}

void Sunset(Easel& easel) {
    easel.Band(-1, 1, Color::Hex(0xFFE08A), CORAL)
        .Spot({0.1F, 0}, 0.45F, IVORY)
        .Fill({{-1, -1}, {-1, -0.05F}, {-0.5F, -0.05F}, {0.1F, -0.3F}, {1, -1}}, WINE)
        .Fill({{-0.9F, -1}, {0.1F, -0.45F}, {0.6F, -0.3F}, {1, -0.3F}, {1, -1}}, NAVY.Shaded(1.4F));
}

void Lemons(Easel& easel) {
    easel.Band(-0.55F, 1, TEAL.Shaded(1.25F), TEAL.Shaded(0.8F))
        .Band(-1, -0.55F, SAND, CREAM)
        .Fill({{0, 0.2F}, {0.15F, 0.6F}, {0.55F, 0.7F}, {0.4F, 0.3F}}, LEAF)
        .Spot({0, 0.1F}, 0.3F, CORAL)
        .Spot({-0.3F, -0.15F}, 0.3F, MUSTARD)
        .Spot({0.3F, -0.15F}, 0.3F, MUSTARD.Shaded(1.12F))
        .Fill({{-0.7F, -0.22F}, {0.7F, -0.22F}, {0.35F, -0.72F}, {-0.35F, -0.72F}}, IVORY);
}

// The round spot hides the top of the tapering skirt. Stripe and basket follow because they lie in
// front.
void Balloon(Easel& easel) {
    easel.Band(-1, 1, CREAM, SKY_BLUE)
        .Fill({{-1, -1}, {-1, -0.7F}, {-0.2F, -0.6F}, {1, -0.85F}, {1, -1}}, LEAF)
        .Fill({{-0.3F, 0.15F}, {0.3F, 0.15F}, {0.07F, -0.25F}, {-0.07F, -0.25F}}, CORAL)
        .Spot({0, 0.32F}, 0.52F, CORAL)
        .Fill({{0, 0.68F}, {0.16F, 0.35F}, {0, -0.25F}, {-0.16F, 0.35F}}, IVORY)
        .Fill({{-0.1F, -0.32F}, {0.1F, -0.32F}, {0.08F, -0.45F}, {-0.08F, -0.45F}}, WALNUT);
}

// One turn is a full circle, and the minus sign makes the hand run clockwise for someone facing
// the clock. Whole turns drop out, so any number of them is fine.
void Hand(MeshBuilder& b, float turns, float length) {
    b.Push({0, 0, -0.05F}, {0, 0, -360 * turns});
    Flat(b, Vec3(0), {{0, length}, {0.016F, 0}, {0, -0.03F}, {-0.016F, 0}}, NAVY);
    b.Pop();
}

}

Mesh::Recipe FramedPicture(Motif motif, Vec2 size, Color frame) {
    return [=](MeshBuilder& b) {
        // The motif's number is the index into this table, so the order here has to match the
        // enum, and a new motif needs its painter at the same place.
        static constexpr void (*PAINTERS[])(Easel&) = {Mountains, Sailboat, Sunset, Lemons, Balloon};
        Frame(b, {0, 0, -0.006F}, size, 0.07F, 0.05F, frame);
        FlatRect(b, {0, 0, -0.006F}, size, IVORY);
        // Painting on an area 0.1 m smaller leaves an ivory margin of 0.05 m on each side.
        Easel easel(b, size - 0.1F);
        PAINTERS[static_cast<int>(motif)](easel);
    };
}

Mesh::Recipe WallClock(float hour) {
    return [=](MeshBuilder& b) {
        // Lathed profiles stand upright, so the rim is tipped to point out from the wall.
        b.Turned({-90, 0, 0}).Lathe(Vec3(0), {{0.25F, 0}, {0.24F, 0.06F}, {0.205F, 0.04F}}, BRASS, 16);
        FlatRound(b, {0, 0, -0.04F}, 0.21F, IVORY, 16);
        for (const Vec2& mark : {Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0), Vec2(0, -1)})
            FlatRect(b, {mark * 0.17F, -0.045F}, Vec2(0.024F), CORAL);
        // The short hand turns once in 12 hours and the long one once an hour. For 3.5 they stand
        // at 105 and 180 degrees, which reads half past three.
        Hand(b, hour / 12, 0.11F);
        Hand(b, hour, 0.16F);
    };
}

Mesh::Recipe Garland(float width) {
    return [=](MeshBuilder& b) {
        static constexpr Color COLORS[] = {CORAL, TEAL, MUSTARD};
        constexpr float SPACING = 0.3F, SAG = 0.35F;
        // A parabola that is 0 at both ends and 0.35 m lower in the middle, so the origin is level
        // with the ends of the string.
        const auto string = [width](float x) { return Vec2(x, SAG * (4 * x * x / (width * width) - 1)); };
        InRow(static_cast<int>(width / SPACING), SPACING, [&](float x, int i) {
            // Neighbouring flags compute their shared corner from the same curve, so they join
            // along the string. A width of 2 m takes 6 flags, leaving 0.1 m free at either end.
            const Vec2 left = string(x - SPACING / 2), right = string(x + SPACING / 2);
            Flat(b, FORWARD * -0.02F, {left, right, string(x) - Vec2(0, 0.34F)}, COLORS[i % 3]);
        });
    };
}

void SunburstMirror(MeshBuilder& b) {
    for (int ray = 0; ray < 20; ++ray) {
        b.Push({0, 0, -0.015F}, {0, 0, 18.0F * ray});
        // Long bright rays alternate with short darker ones, which needs an even number of them.
        // Their bases, 0.3 m out, are hidden behind the disc of 0.34 m drawn next.
        Flat(b, Vec3(0), {{-0.055F, 0.3F}, {0, ray % 2 == 0 ? 0.62F : 0.5F}, {0.055F, 0.3F}},
             BRASS.Shaded(ray % 2 == 0 ? 1 : 0.85F));
        b.Pop();
    }
    FlatRound(b, {0, 0, -0.02F}, 0.34F, BRASS, 20);
    FlatRound(b, {0, 0, -0.025F}, 0.29F, Paint::Fade(SKY_BLUE, IVORY), 20);
}

}
