#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Math.h"

/// The one figure that everybody shares, at a size of 1. It faces +z, so its right hand is at +x.
namespace Orvanstead::Content::Anatomy {

/// A limb runs along its joint's +z. Those of the face lie where the head's does, in the middle of the skull.
enum Joint {
    GROUND,
    TRUNK,
    SKIRT,
    HEAD,
    OPEN_EYES,
    IRISES,
    SHUT_EYES,
    LEFT_BROW,
    RIGHT_BROW,
    SMILE,
    LAUGH,
    FROWN,
    LOOSE_HAIR,
    LEFT_ARM,
    LEFT_FOREARM,
    RIGHT_ARM,
    RIGHT_FOREARM,
    LEFT_THIGH,
    LEFT_SHIN,
    LEFT_FOOT,
    RIGHT_THIGH,
    RIGHT_SHIN,
    RIGHT_FOOT,
    LUGGAGE,
    JOINT_COUNT,
};

/// Each is two bones of this length. An arm ends in the middle of the hand.
inline constexpr float ARM_BONE = 0.225F;
inline constexpr float LEG_BONE = 0.27F;
inline constexpr float ANKLE_HEIGHT = 0.075F;
inline constexpr Vec3 HIPS{0, 0.612F, 0};

// From the hips, on the right side.
inline constexpr Vec3 HIP_SOCKET{0.1F, 0, 0};
inline constexpr Vec3 SHOULDER{0.195F, 0.445F, 0};
inline constexpr Vec3 NECK{0, 0.57F, 0};

inline constexpr Vec3 SKULL_RADII{0.255F, 0.235F, 0.235F};
inline constexpr Vec3 SKULL_ABOVE_NECK{0, 0.205F, 0.01F};

// From the middle of the skull.
inline constexpr float EYE_LEVEL = -0.015F;
inline constexpr Vec2 BROW{0.1F, 0.07F};
inline constexpr float MOUTH_LEVEL = -0.112F;

/// Above the wheels of a rolling case.
inline constexpr float CASE_HANDLE_HEIGHT = 0.86F;

}
