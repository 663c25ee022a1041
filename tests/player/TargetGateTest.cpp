/*
 * Moves a camera about and checks that the gate enables its target collider only where the given
 * condition holds.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "player/interaction/TargetGate.h"
#include "support/Frames.h"

using namespace Orvanstead;
using namespace Testing;

TEST(TargetGate, LetsOnlyAnEyeOnItsOwnSideReachTheTarget) {
    Object& eye = Object::Create("Eye");
    eye.Add<Camera>();
    Object& desk = Object::Create("Desk");
    Collider& target = desk.Add<Collider>({.shape = Shape::Box(Vec3(1)), .role = ColliderRole::Target});
    desk.Add<TargetGate>({.target = target, .isOpen = [](Vec3 at) { return at.z < -1; }});
    // The target is closed as soon as the gate is added, before a frame has run.
    EXPECT_FALSE(target.IsEnabled());

    // The positions alternate between both sides of z = -1, so each step has to switch the
    // collider.
    for (const auto& [z, isOpen] : {std::pair{-2.0F, true}, {0.5F, false}, {-1.5F, true}, {3.0F, false}}) {
        eye.SetPosition({0, 1.6F, z});
        RunFrames();
        EXPECT_EQ(target.IsEnabled(), isOpen) << "from z = " << z;
    }
}
