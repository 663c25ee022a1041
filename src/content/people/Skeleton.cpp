/*
 * Works out the matrix of each joint from a look, a pose, the gait and a glance; the painters
 * build their shapes on the same joints. The order in the constructor matters: trunk before head,
 * head before hair and face, a rolling case before the arm that holds it, the left arm before a
 * bag that hangs from it, and the legs before the skirt.
 */
#include "content/people/Skeleton.h"

#include <algorithm>
#include <cmath>

#include "content/animations/Gait.h"
#include "content/people/Look.h"

namespace Orvanstead::Content {
namespace {

using namespace Anatomy;

// Applied at the neck, before the step up to the skull's centre, so that a larger head grows
// upward and does not sink into the shoulders.
constexpr float TODDLER_HEAD = 1.32F;
constexpr Vec3 MIRROR{-1, 1, 1};

Mat4 Frame(Vec3 position, Vec3 euler = Vec3(0), Vec3 scale = Vec3(1)) { return Compose(position, Euler(euler), scale); }
Mat4 About(Vec3 pivot, Vec3 euler, Vec3 scale = Vec3(1)) { return Frame(pivot, euler, scale) * Frame(-pivot); }
/// What is not shown shrinks to a point.
Mat4 ShownIf(bool isShown, const Mat4& joint) { return isShown ? joint : joint * Frame(Vec3(0), Vec3(0), Vec3(0)); }
Mat4 Stretched(float level, float height) { return About(UP * level, Vec3(0), {1, height, 1}); }

/// It stands beside its owner, and tips over to trail behind one who walks.
Mat4 CaseFrame(const Gait& gait) {
    const float pull = SmoothStep(gait.Effort());
    return Frame(Lerp(Vec3(-0.45F, 0, 0.02F), Vec3(-0.38F, 0, -0.6F), pull), {33 * pull + gait.Swing(), 0, 0});
}

}

Skeleton::Skeleton(const Look& look, const Pose& pose, const Gait& gait, Vec2 glance) {
    const Vec3 hips = HIPS + pose.shift;
    const Mat4 trunk = Frame(hips, pose.trunk);
    _joints[GROUND] = Frame(Flattened(hips));
    _joints[TRUNK] = trunk;
    _joints[HEAD] =
        trunk * Frame(NECK, pose.head, Vec3(IsBabyType(look.type) ? TODDLER_HEAD : 1)) * Frame(SKULL_ABOVE_NECK);
    _joints[LOOSE_HAIR] = _joints[HEAD] * Frame(Vec3(0), {0, 5 * gait.Swing(), 7 * gait.Swing()});
    PlaceFace(pose, glance);

    const Vec3 bulk = RIGHT * (0.2F * (look.girth - 1));
    Vec3 leftHand = pose.leftHand + pose.shift - bulk;
    if (look.luggage == Luggage::RollingCase) {
        _joints[LUGGAGE] = CaseFrame(gait);
        // With absorbed at 0 the hand is on the handle, at 1 where the pose wants it.
        leftHand = Lerp(TransformPoint(_joints[LUGGAGE], UP * CASE_HANDLE_HEIGHT), leftHand, pose.absorbed);
    }
    // A hand that hangs keeps clear of a wide trunk; one that is raised is where the pose wants it.
    const Vec3 rightHand = pose.rightHand + pose.shift + bulk * InverseLerp(0.9F, 0.7F, pose.rightHand.y);
    const Vec3 elbowOut{0.6F, -0.5F, -0.6F};
    Reach(LEFT_ARM, TransformPoint(trunk, (SHOULDER + bulk) * MIRROR), leftHand, ARM_BONE, elbowOut * MIRROR);
    Reach(RIGHT_ARM, TransformPoint(trunk, SHOULDER + bulk), rightHand, ARM_BONE, elbowOut);
    if (look.luggage != Luggage::RollingCase)
        _joints[LUGGAGE] = Frame(EndOf(LEFT_FOREARM, ARM_BONE), {-14 * gait.Swing(), 0, 0});

    PlaceLeg(LEFT_THIGH, hips - HIP_SOCKET, pose.leftFoot);
    PlaceLeg(RIGHT_THIGH, hips + HIP_SOCKET, pose.rightFoot);
    // A skirt swings with the hips, and rides up over the knees of one who sits.
    const float lap = Clamp01(((EndOf(LEFT_THIGH, LEG_BONE) + EndOf(RIGHT_THIGH, LEG_BONE)).z / 2 - hips.z) / LEG_BONE);
    // With the knees a full bone ahead, lap is 1: the skirt tips by 24 degrees and is 0.7 as high
    // and 1.1 as deep. In a stride, one knee ahead offsets one behind.
    _joints[SKIRT] = trunk * About(UP * 0.1F, {-24 * lap * lap, 0, 0}, {1, 1 - 0.3F * lap * lap, 1 + 0.1F * lap});
}

// Half the distance and one bone make a right triangle, whose third side is how far the bend
// stands off the line: bones of 0.25 and a target 0.4 away give 0.15. Past two bones' length, half
// is held at bone, which keeps the square root real; the limb is then straight and stops short.
// The target must differ from root, and bendToward must not lie along the line, or the hinge has
// no direction.
void Skeleton::Reach(int upperJoint, Vec3 root, Vec3 target, float bone, Vec3 bendToward) {
    const Vec3 along = Normalized(target - root);
    const float half = std::min(Distance(root, target) / 2, bone);
    const Vec3 hinge = Normalized(Cross(along, bendToward));
    const Vec3 middle = root + along * half + Cross(hinge, along) * std::sqrt(bone * bone - half * half);
    const auto between = [hinge](Vec3 from, Vec3 to) {
        return Compose(from, LookRotation(to - from, Cross(to - from, hinge)), Vec3(1));
    };
    _joints[upperJoint] = between(root, middle);
    _joints[upperJoint + 1] = between(middle, root + along * (2 * half));
}

void Skeleton::PlaceLeg(int thigh, Vec3 socket, Vec3 sole) {
    Reach(thigh, socket, sole + UP * ANKLE_HEIGHT, LEG_BONE, FORWARD + UP * 0.3F);
    // A lifted foot points its toes down behind the body, and up ahead of it.
    const float pitch = Clamp01(sole.y / 0.08F) * (10 - 130 * sole.z);
    // Hung on the end of the shin, not on the sole asked for, so that a leg which cannot reach
    // keeps its foot.
    _joints[thigh + 2] = Frame(EndOf(thigh + 1, LEG_BONE), {pitch, std::copysign(7.0F, sole.x), 0});
}

void Skeleton::PlaceFace(const Pose& pose, Vec2 glance) {
    const Mat4& head = _joints[HEAD];
    const float gloom = Clamp01(-pose.mood);
    const bool areEyesShut = pose.eyesShut > 0.6F;
    // Eyes still shown are at most 0.6 shut, so even at full gloom 1 - 0.6 - 0.15 = 0.25 of their
    // height is left.
    _joints[OPEN_EYES] = ShownIf(!areEyesShut, head * Stretched(EYE_LEVEL, 1 - pose.eyesShut - 0.15F * gloom));
    // Built on OPEN_EYES, so that the irises squash and vanish with the eyes.
    _joints[IRISES] = _joints[OPEN_EYES] * Frame(Vec3(0), {glance, 0});
    _joints[SHUT_EYES] = ShownIf(areEyesShut, head);

    const Mat4 forehead = head * Frame(Vec3(0), {-3 * Clamp01(pose.mood), 0, 0});
    _joints[LEFT_BROW] = forehead * About({-BROW.x, BROW.y, 0}, {0, 0, 20 * gloom});
    _joints[RIGHT_BROW] = forehead * About({BROW.x, BROW.y, 0}, {0, 0, -20 * gloom});

    // Just one mouth shows at a time; a mood of exactly 0.35 or -0.35 still smiles.
    const bool laughs = pose.mood > 0.35F, frowns = pose.mood < -0.35F;
    _joints[SMILE] = ShownIf(!laughs && !frowns, head);
    _joints[LAUGH] = ShownIf(laughs, head * Stretched(MOUTH_LEVEL, Lerp(0.5F, 1.0F, pose.mood)));
    _joints[FROWN] = ShownIf(frowns, head);
}

}
