/*
 * Paints the skull, then lays flat features on its front, each in a small frame that touches the
 * ellipsoid there. PaintHead drives it: skull, mirrored side features, mouths, then nose and brows
 * unless the person is far off. Rival states, such as open and shut eyes or the three mouths, are
 * all painted, on joints of their own, and Skeleton::PlaceFace shrinks the unwanted ones to a
 * point. The builder keeps its current joint from call to call, so the order of the Joint calls
 * matters.
 */
#include <cmath>

#include "content/models/Strokes.h"
#include "content/people/Models.h"

namespace Orvanstead::Content {
namespace {

using namespace Anatomy;

constexpr Color INK = Color::Hex(0x33222A);
constexpr Color MOUTH = Color::Hex(0x8A2F36);
constexpr Color BLUSH = Color::Hex(0xF5746E);
constexpr Vec2 EYE{0.098F, EYE_LEVEL};
/// What one coat of paint stands off the one beneath.
constexpr Vec3 COAT{0, 0, -0.0015F};

// Solves the ellipsoid for the front z at that point: at 0.6 of the skull's half-width, level with
// its centre, the depth is sqrt(1 - 0.36) = 0.8 of SKULL_RADII.z. A point outside the outline puts
// a negative number under the root and gives NaN.
Vec3 OnSkull(Vec2 at) {
    const Vec2 share = at / Vec2(SKULL_RADII);
    return {at, SKULL_RADII.z * std::sqrt(1 - Dot(share, share))};
}

/// Runs `feature` in a frame that lies on the face there, with its x toward the figure's left.
void OnFace(MeshBuilder& b, Vec2 at, const std::function<void()>& feature) {
    const Vec3 point = OnSkull(at);
    // The point over the squared radii is the ellipsoid's normal. Negated, it turns the frame's +z
    // into the skull, which is why a negative z such as COAT's stands out from the skin.
    b.Push(point, EulerAngles(LookRotation(-point / (SKULL_RADII * SKULL_RADII))));
    feature();
    b.Pop();
}

void Oval(MeshBuilder& b, Vec3 centre, Vec2 radii, const Paint& paint, int sides) {
    b.Push(centre, Vec3(0), {radii, 1});
    FlatRound(b, Vec3(0), 1, paint, sides);
    b.Pop();
}

/// A brush stroke that thins toward its ends. Its middle stands `bow` above them.
void Stroke(const Sitter& sitter, Vec3 centre, float halfWidth, float bow, float thickness, Color color) {
    const int pieces = sitter.Sides(6, 4);
    MeshShape stroke;
    stroke.AddGrid(pieces + 1, 2, [&](size_t column, size_t row) {
        // Along runs from -1 to 1, so middle is 1 at the centre and 0 at the tips, where 55% of
        // the thickness is left: 0.016 becomes 0.0088. A negative bow sags, as in the smile.
        const float along = 2.0F * column / pieces - 1, middle = 1 - along * along;
        const float edge = (row - 0.5F) * thickness * (0.55F + 0.45F * middle);
        return MeshShape::Point{centre + Vec3(halfWidth * along, bow * middle + edge, 0), -FORWARD};
    });
    sitter.b.Surface(std::move(stroke), color);
}

void PaintEye(const Sitter& sitter) {
    MeshBuilder& b = sitter.b;
    const Look& look = sitter.look;
    const Paint white = Paint::Glow(Color::White(), 0.7F);
    b.Joint(SHUT_EYES);
    Stroke(sitter, COAT - UP * 0.008F, 0.042F, 0.022F, 0.016F, INK);

    b.Joint(OPEN_EYES);
    if (sitter.IsFar()) {
        Oval(b, COAT, {0.047F, 0.054F}, white, 6);
        Oval(b, 4.0F * COAT, {0.037F, 0.05F}, Lerp(look.eyes, INK, 0.7F), 6);
        return;
    }
    // The dark oval shows only above the white one, as the lashes.
    const int sides = sitter.Sides(12, 8);
    // Its top is at 0.060 and the white's at 0.050; at the bottom the white reaches -0.054 and
    // covers its -0.048.
    Oval(b, COAT + UP * 0.006F, {0.048F, 0.054F}, INK, sides);
    if (!IsMaleType(look.type)) Flat(b, COAT, {{-0.02F, 0.05F}, {-0.04F, 0.018F}, {-0.068F, 0.05F}}, INK);
    Oval(b, 2.0F * COAT - UP * 0.002F, {0.046F, 0.052F}, white, sides);

    b.Joint(IRISES);
    // At rest the iris just touches the top of the white: 0.002 + 0.048 = 0.052 - 0.002.
    const Vec3 iris{0.004F, 0.002F, 0};
    Oval(b, iris + 3.0F * COAT, {0.037F, 0.048F}, Paint::Fade(look.eyes.Shaded(1.15F), look.eyes.Shaded(0.4F)), sides);
    Oval(b, iris + 4.0F * COAT + UP * 0.002F, {0.023F, 0.031F}, INK, sitter.Sides(10, 5));
    Oval(b, iris + 5.0F * COAT + Vec3(0.011F, 0.018F, 0), Vec2(0.013F), white, sitter.Sides(7, 4));
}

void PaintMouths(const Sitter& sitter) {
    MeshBuilder& b = sitter.b;
    b.Joint(SMILE);
    Stroke(sitter, COAT + UP * 0.003F, 0.052F, -0.024F, 0.015F, MOUTH);
    b.Joint(FROWN);
    Stroke(sitter, COAT - UP * 0.026F, 0.04F, 0.02F, 0.015F, MOUTH);
    b.Joint(LAUGH);
    Flat(b, COAT,
         {{-0.058F, 0.01F},
          {0.058F, 0.01F},
          {0.05F, -0.025F},
          {0.03F, -0.05F},
          {0, -0.06F},
          {-0.03F, -0.05F},
          {-0.05F, -0.025F}},
         MOUTH);
    if (!sitter.IsNear()) return;
    Flat(b, 2.0F * COAT, {{-0.048F, 0.007F}, {0.048F, 0.007F}, {0.04F, -0.009F}, {-0.04F, -0.009F}},
         Paint::Glow(IVORY, 0.6F));
    Oval(b, 2.0F * COAT - UP * 0.04F, {0.027F, 0.015F}, BLUSH, 8);
}

void PaintLens(const Sitter& sitter) {
    const int pieces = sitter.Sides(12, 7);
    MeshShape rim;
    rim.AddGrid(pieces + 1, 2, [&](size_t column, size_t row) {
        const Vec3 out = Euler(0, 0, 360.0F * column / pieces) * UP;
        return MeshShape::Point{out * (row == 0 ? 0.066F : 0.078F) + 10.0F * COAT, -FORWARD};
    });
    sitter.b.Surface(std::move(rim), sitter.look.accent);
    FlatRect(sitter.b, Vec3(0.09F, 0.012F, 0) + 8.0F * COAT, {0.04F, 0.012F}, sitter.look.accent);
}

/// The right half of all that is the same on both sides.
void PaintSide(const Sitter& sitter) {
    MeshBuilder& b = sitter.b;
    const Look& look = sitter.look;
    OnFace(b, EYE, [&] { PaintEye(sitter); });
    // PaintEye leaves an eye joint current; without this the cheek and the glasses would squash
    // with a blink.
    b.Joint(HEAD);
    if (!sitter.IsFar())
        OnFace(b, {0.158F, -0.088F}, [&] {
            Oval(b, Vec3(0), {0.038F, 0.025F}, Lit(Lerp(look.skin, BLUSH, 0.42F)), sitter.Sides(10, 5));
        });
    if (look.hasGlasses) OnFace(b, EYE, [&] { PaintLens(sitter); });
    if (look.hasMoustache)
        b.Turned({0, 18, -14})
            .Ellipsoid(OnSkull({0.042F, -0.092F}), {0.056F, 0.022F, 0.024F}, look.hair, sitter.Sides(6, 4));
    if (sitter.IsNear())
        b.Turned({0, 0, 90})
            .Ellipsoid({SKULL_RADII.x, -0.04F, 0.01F}, {0.052F, 0.034F, 0.036F}, Lit(look.skin.Shaded(0.93F)), 6);
}

}

void PaintHead(const Sitter& sitter) {
    MeshBuilder& b = sitter.b;
    const Look& look = sitter.look;
    b.Joint(HEAD).Ellipsoid(Vec3(0), SKULL_RADII, Lit(Paint::Fade(look.skin.Shaded(0.95F), look.skin.Shaded(1.03F))),
                            sitter.Sides(16, 9));

    b.Mirrored([&] { PaintSide(sitter); });
    OnFace(b, {0, MOUTH_LEVEL}, [&] { PaintMouths(sitter); });

    if (sitter.IsFar()) return;

    // The mouths left LAUGH current, so the nose has to return to HEAD.
    b.Joint(HEAD).Ellipsoid(OnSkull({0, -0.06F}), {0.029F, 0.023F, 0.027F}, Lit(Shaded(Lerp(look.skin, BLUSH, 0.2F))),
                            sitter.Sides(7, 4));
    const float weight = IsMaleType(look.type) ? 0.02F : 0.013F;
    // The brows stay out of Mirrored because each has its own joint, which PlaceFace tilts the
    // opposite way.
    for (const auto& [joint, x] : {std::pair(LEFT_BROW, -BROW.x), std::pair(RIGHT_BROW, BROW.x)})
        OnFace(b.Joint(joint), {x, BROW.y},
               [&] { Stroke(sitter, COAT, 0.038F, 0.009F, weight, look.hair.Shaded(0.7F)); });
}

}
