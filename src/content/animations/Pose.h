#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Math.h"

namespace Orvanstead::Content {

/// How a figure holds itself; by default, at ease. Hands and feet are given as places, and the limbs bend to reach
/// them.
struct Pose {
    /// Moves the hips, and the hands with them.
    Vec3 shift{0};
    /// Turns the whole figure on the spot.
    float yaw = 0;
    Vec3 trunk{0};
    Vec3 head{0};
    Vec3 leftHand{-0.3F, 0.635F, 0.04F};
    Vec3 rightHand{0.3F, 0.635F, 0.04F};
    /// How the thing in the right hand is turned.
    Vec3 grip{0};
    /// Where the soles are.
    Vec3 leftFoot{-0.105F, 0, 0};
    Vec3 rightFoot{0.105F, 0, 0};
    /// From -1, a pout under worried brows, through a smile, to a laugh at 1.
    float mood = 0;
    float eyesShut = 0;
    /// At 1 the left hand has let go of the luggage and the eyes no longer wander.
    float absorbed = 0;
};

Pose Blend(const Pose& from, const Pose& to, float share);

}
