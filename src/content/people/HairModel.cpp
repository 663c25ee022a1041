/*
 * Paints the hair and hat of a sitter onto the head. Every hairdo starts as a cap over an enlarged
 * skull, cut off along a table of angles, and PaintHair then adds the locks, curls or bands that
 * some of them need. Pieces meant to swing go on a joint of their own. Distant figures get coarser
 * shapes and lose small parts.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "content/people/Models.h"

namespace Orvanstead::Content {
namespace {

using namespace Anatomy;

/// How far down from the crown the hair reaches, in degrees, at every 18 degrees round from the brow by the right ear.
using Hairline = std::array<float, 20>;

// Entry 0 is above the brow, 5 at the right ear, 10 at the nape and 15 at the left ear. This cut
// stops 56 degrees down in front, dips to 98 before the ear, rises to 86 over it and reaches 132
// behind. No entry may exceed 150, where the rings of PaintScalp end. Far figures read only the
// even entries.
constexpr Hairline CROPPED{56, 54, 52, 66, 98, 86, 108, 122, 130, 132, 132, 132, 130, 122, 108, 86, 98, 66, 52, 58};
constexpr Hairline TOUSLED{68, 54, 66, 60, 96, 86, 108, 122, 130, 132, 132, 132, 130, 122, 108, 86, 96, 62, 66, 54};
constexpr Hairline SWEPT{58, 44, 62, 78, 94, 88, 112, 124, 130, 132, 132, 132, 130, 124, 112, 88, 98, 84, 72, 66};
constexpr Hairline PARTED{42, 58, 68, 84, 140, 146, 148, 150, 150, 150, 150, 150, 150, 150, 148, 146, 140, 84, 68, 58};
constexpr Hairline FRINGED{66, 65, 68, 76, 132, 134, 134, 134, 134, 134, 134, 134, 134, 134, 134, 134, 132, 76, 68, 65};
constexpr Hairline RECEDED{20, 20, 30, 60, 104, 88, 110, 120, 124, 124, 124, 124, 124, 120, 110, 88, 104, 60, 30, 20};

struct Cut {
    // A reference, so it must be bound to one of the tables above and not to a temporary.
    const Hairline& hairline;
    float volume = 1.1F;
    /// How far the ends hang below the curve of the skull.
    float fall = 0;
};

// Hairdos without a case, among them the bun, ponytail and pigtails, get the swept-back cut, and
// PaintHair adds their loose parts.
Cut CutOf(Hairdo hairdo) {
    switch (hairdo) {
    case Hairdo::Short:
    case Hairdo::Quiff: return {CROPPED};
    case Hairdo::Curls: return {CROPPED, 1.14F};
    case Hairdo::Balding: return {RECEDED, 1.08F};
    case Hairdo::Tuft: return {TOUSLED};
    case Hairdo::Long: return {PARTED, 1.14F, 0.17F};
    case Hairdo::Bob: return {FRINGED, 1.14F, 0.05F};
    default: return {SWEPT};
    }
}

Paint Sheen(Color hair) { return Lit(Paint::Fade(hair.Shaded(0.76F), hair.Shaded(1.06F))); }

void PaintScalp(const Sitter& sitter, const Cut& cut) {
    const size_t stride = sitter.IsFar() ? 2 : 1;
    // Rings that would pass the hairline are pulled up onto it, so the cap ends in a clean edge:
    // with a limit of 56, a ring at 64 lands at 56. The modulo lets the last column repeat the
    // first, which closes the seam.
    const auto pointAt = [&](size_t column, float down) {
        column *= stride;
        const float round = 360.0F * column / cut.hairline.size();
        down = std::min(down, cut.hairline[column % cut.hairline.size()]);
        const Vec3 out = Euler(down, round, 0) * UP;
        // Reaches 0.5 at 120 degrees and 1 at 150, so a fall of 0.17 lowers the hair there by
        // 0.085 and 0.17.
        const float hang = InverseLerp(90, 150, down);
        const Vec3 flare = cut.fall > 0 ? Normalized(Flattened(out)) * (0.07F * hang * hang) : Vec3(0);
        return MeshShape::Point{out * SKULL_RADII * cut.volume + flare - UP * (cut.fall * hang), out};
    };
    const int rings = sitter.Sides(7, 5);
    const size_t columns = cut.hairline.size() / stride + 1;
    MeshShape hair;
    hair.AddGrid(columns, rings + 1, [&](size_t column, size_t row) { return pointAt(column, 150.0F * row / rings); });
    // The underside closes the gap between the hairline and the skull.
    if (!sitter.IsFar() || cut.fall > 0)
        hair.AddGrid(columns, 2, [&](size_t column, size_t row) {
            // No hairline reaches 180, so asking for that gives the hairline itself.
            const Vec3 edge = pointAt(column, 180).position;
            // The direction along the edge comes from the two neighbours. The last column repeats
            // the first, so adding columns - 2 steps back by one without going below zero: from
            // column 0 of 21 it reaches 19.
            const Vec3 along = pointAt(column + 1, 180).position - pointAt(column + columns - 2, 180).position;
            return MeshShape::Point{row == 0 ? edge : Vec3(0), Normalized(Cross(along, edge))};
        });
    sitter.b.Surface(std::move(hair), Sheen(sitter.look.hair));
}

void Lock(const Sitter& sitter, Vec3 centre, Vec3 radii, Vec3 euler = Vec3(0)) {
    sitter.b.Turned(euler).Ellipsoid(centre, radii, Sheen(sitter.look.hair), sitter.Sides(8, 5));
}

void Band(const Sitter& sitter, Vec3 centre, float radius) {
    if (!sitter.IsFar()) sitter.b.Sphere(centre, radius, sitter.look.accent, sitter.Sides(6, 4));
}

void PaintCurls(const Sitter& sitter) {
    static constexpr Vec2 CURLS[] = {{42, 0},   {48, 45},  {48, -45},  {64, 88},
                                     {64, -88}, {52, 145}, {52, -145}, {8, 180}};
    for (const Vec2& curl : CURLS) {
        // x is the angle down from the crown and y the angle round it. The same turn places the
        // curl and points it outwards, and 0.95 sinks its open foot beneath the hair.
        const Vec3 euler{curl, 0};
        // Open below, where it lies within the hair.
        sitter.b.Turned(euler).Lathe(Euler(euler) * UP * SKULL_RADII * 0.95F,
                                     {{0.128F, 0}, {0.088F, 0.078F}, {0, 0.11F}}, Sheen(sitter.look.hair),
                                     sitter.Sides(8, 5));
    }
}

}

void PaintHair(const Sitter& sitter) {
    MeshBuilder& b = sitter.b.Joint(HEAD);
    PaintScalp(sitter, CutOf(sitter.look.hairdo));
    switch (sitter.look.hairdo) {
    case Hairdo::Quiff:
        Lock(sitter, {0.03F, 0.2F, 0.14F}, {0.16F, 0.075F, 0.12F}, {-15, 0, 12});
        Lock(sitter, {-0.09F, 0.2F, 0.1F}, {0.1F, 0.06F, 0.12F}, {-10, 0, 25});
        break;
    case Hairdo::Curls: PaintCurls(sitter); break;
    case Hairdo::Bun:
        Lock(sitter, {0, 0.3F, -0.07F}, {0.125F, 0.11F, 0.125F});
        if (sitter.IsNear()) b.Mirrored([&] { b.Sphere({0.265F, -0.11F, 0.02F}, 0.026F, BRASS, 5); });
        break;
    case Hairdo::Ponytail:
        // The scalp is already painted on HEAD by now. The tail goes on a separate joint so that
        // it can move apart from the head.
        b.Joint(LOOSE_HAIR);
        Band(sitter, {-0.15F, 0.21F, -0.1F}, 0.062F);
        Lock(sitter, {-0.24F, 0.25F, -0.14F}, {0.105F, 0.09F, 0.09F});
        Lock(sitter, {-0.315F, 0.08F, -0.15F}, {0.088F, 0.22F, 0.088F}, {0, 0, -6});
        break;
    case Hairdo::Pigtails:
        b.Joint(LOOSE_HAIR).Mirrored([&] {
            Band(sitter, {0.24F, 0.14F, -0.04F}, 0.05F);
            Lock(sitter, {0.335F, 0.08F, -0.04F}, {0.07F, 0.13F, 0.07F}, {0, 0, 32});
        });
        break;
    default: break;
    }
}

void PaintHat(const Sitter& sitter) {
    // PaintHair may have left the builder on LOOSE_HAIR, so the joint is set again.
    MeshBuilder& b = sitter.b.Joint(HEAD);
    const Color accent = sitter.look.accent;
    const int sides = sitter.Sides(14, 8);
    // The band serves as the lowest part of the crown's side: the crown starts at radius 0.235 and
    // height 0.075, just where the band ends.
    const auto brimmed = [&](float brim, Color felt) {
        b.Push({0, 0.145F, -0.025F}, {-12, 0, 5})
            .Lathe(Vec3(0), {{0, 0}, {brim, 0.015F}, {0.22F, 0.03F}}, felt, sides)
            .Lathe(Vec3(0), {{0.245F, 0.02F}, {0.235F, 0.075F}}, accent, sides)
            .Lathe(Vec3(0), {{0.235F, 0.075F}, {0.2F, 0.16F}, {0.12F, 0.205F}, {0, 0.215F}}, Shaded(felt), sides)
            .Pop();
    };
    switch (sitter.look.hat) {
    case Hat::None: break;
    case Hat::Straw: brimmed(0.4F, SAND); break;
    case Hat::Bowler: brimmed(0.32F, IRON); break;
    case Hat::Cap:
        b.Push({0, 0.115F, -0.02F}, {-14, 25, 0})
            .Dome(Vec3(0), {0.268F, 0.19F, 0.262F}, Shaded(accent), sides)
            .Dome({0, 0.005F, 0.22F}, {0.17F, 0.03F, 0.17F}, sitter.look.trim, sitter.Sides(10, 6))
            .Pop();
        break;
    case Hat::Pillbox:
        b.Push({0.05F, 0.2F, 0.01F}, {0, 0, -14})
            .Cylinder(Vec3(0), 0.155F, 0.15F, Shaded(accent), sides)
            .Lathe(Vec3(0), {{0.16F, 0.05F}, {0.16F, 0.085F}}, sitter.look.trim, sides)
            .Pop();
        break;
    case Hat::Bow:
        // The mirroring happens inside the tilted frame, so the two loops sit on either side of
        // the knot and not of the head. The quarter turn lays each of them on its side.
        b.Push({-0.16F, 0.2F, 0.125F}, {-25, -25, 32}).Sphere(Vec3(0), 0.03F, accent.Shaded(0.85F), 5).Mirrored([&] {
            b.Turned({0, 0, 90}).Lathe(Vec3(0), {{0.01F, 0}, {0.05F, 0.08F}, {0, 0.1F}}, accent, sitter.Sides(6, 4));
        });
        b.Pop();
        break;
    }
}

}
