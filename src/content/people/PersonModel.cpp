/*
 * Paints a whole person by calling the painters of the parts in turn, and paints the limbs and the
 * shadow itself. A limb's joints are numbered in a row, upper bone, lower bone and, for a leg, the
 * foot, just as Skeleton::Reach and PlaceLeg fill them. Bones run along their joint's +z from its
 * origin.
 */
#include "content/people/Models.h"

namespace Orvanstead::Content {
namespace {

using namespace Anatomy;

/// Along the joint's +z.
void Segment(const Sitter& sitter, float from, float to, float radius, const Paint& paint) {
    // The fewer its sides, the thinner it looks.
    sitter.b.Tube({FORWARD * from, FORWARD * to}, radius * (sitter.IsFar() ? 1.15F : 1), paint, sitter.Sides(7, 5));
}

void PaintArm(const Sitter& sitter, int arm) {
    const auto& [b, look, detail] = sitter;
    // A shade darker than the trunk, so that an arm stands out before it.
    const Color sleeve = look.top.Shaded(0.93F);
    const Paint skin = Lit(look.skin.Shaded(0.95F)), hand = look.outfit == Outfit::Uniform ? IVORY : Lit(look.skin);

    b.Joint(arm);
    // A short sleeve ends 0.11 down the upper arm, and a thinner bare arm carries on from there.
    const float sleeveEnd = look.hasShortSleeves ? 0.11F : ARM_BONE;
    if (sitter.IsNear()) {
        b.Limb(Vec3(0), FORWARD * sleeveEnd, 0.07F, look.hasShortSleeves ? 0.068F : 0.058F, sleeve, 7);
    } else {
        Segment(sitter, -0.03F, sleeveEnd, 0.068F, sleeve);
    }
    if (look.hasShortSleeves) Segment(sitter, sleeveEnd, ARM_BONE + 0.005F, 0.05F, skin);

    b.Joint(arm + 1);
    // Starts a little before the elbow, so that bending opens no gap. On a near figure it ends
    // inside the hand, which reaches back 0.068 from ARM_BONE.
    Segment(sitter, -0.005F, ARM_BONE - 0.055F, look.hasShortSleeves ? 0.048F : 0.057F,
            look.hasShortSleeves ? skin : sleeve);
    if (sitter.IsNear()) {
        b.Ellipsoid(FORWARD * ARM_BONE, {0.056F, 0.062F, 0.068F}, hand, 8);
        b.Tube({{0, 0.03F, ARM_BONE - 0.03F}, {0, 0.072F, ARM_BONE + 0.005F}}, 0.022F, hand, 4);
    } else {
        Segment(sitter, ARM_BONE - 0.035F, ARM_BONE + 0.035F, 0.06F, hand);
    }
}

void PaintLeg(const Sitter& sitter, int thigh) {
    const auto& [b, look, detail] = sitter;
    const Color cloth = look.bottom.Shaded(0.92F), skin = look.skin.Shaded(0.95F);
    const bool isBare = look.hasSkirt || look.hasShorts;

    b.Joint(thigh);
    // Under a skirt it has the skirt's colour, and passes for a fold wherever it shows.
    Segment(sitter, 0, look.hasSkirt ? LEG_BONE - 0.04F : LEG_BONE, 0.088F, cloth);
    b.Joint(thigh + 1);
    Segment(sitter, -0.01F, LEG_BONE, isBare ? 0.058F : 0.078F, isBare ? skin : cloth);
    b.Joint(thigh + 2);
    // PlaceLeg puts the ankle ANKLE_HEIGHT above the sole, so this brings the shoe back down to
    // it. The shoe runs from 0.04 - 0.145 = -0.105 at the heel to 0.185 at the toe.
    const Vec3 sole{0, -ANKLE_HEIGHT, 0.04F}, radii{0.09F, 0.125F, 0.145F};
    if (sitter.IsNear()) {
        b.Dome(sole, radii, Shaded(look.shoes), 10);
    } else {
        b.Push(sole, Vec3(0), radii)
            .Lathe(Vec3(0), {{0, 0}, {1, 0}, {0.7F, 0.75F}, {0, 1}}, Shaded(look.shoes), sitter.Sides(10, 6))
            .Pop();
    }
}

}

void PaintPerson(const Sitter& sitter) {
    PaintHead(sitter);
    PaintHair(sitter);
    PaintHat(sitter);
    PaintTrunk(sitter);
    for (const int arm : {LEFT_ARM, RIGHT_ARM}) PaintArm(sitter, arm);
    for (const int thigh : {LEFT_THIGH, RIGHT_THIGH}) PaintLeg(sitter, thigh);
    PaintLuggage(sitter);
    // GROUND follows the hips but stays level on the floor, so the shadow does not lean with the
    // trunk.
    sitter.b.Joint(GROUND).Shadow(UP * 0.018F, Vec2(0.85F), 0.36F);
}

}
