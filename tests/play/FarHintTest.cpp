#include "drive/Aiming.h"
#include "drive/Sight.h"
#include "drive/Walking.h"
#include "play/PlayTest.h"

namespace Orvanstead::Drive {
namespace {

using FarHint = PlayTest;

// The hint calls the player to what they would walk to, and not to what stands before the wall they look at.
TEST_F(FarHint, IsUpAtWhatThePlayerWouldWalkToAndNotAtTheWallBehindIt) {
    StartFrom({.rooms = 6, .machines = 1});
    const struct {
        const char* what;
        Vec3 stand, look;
        bool isHinted;
    } views[] = {
        {"the desk from across the queue", {-4.6F, 0, -1.2F}, {-5.5F, 0.7F, 2.2F}, true},
        {"the wall behind the desk, level", {-4.6F, 0, -2.6F}, {-5.5F, 1.6F, 5.4F}, false},
        {"the trash can from the far side of the lobby", {-4.6F, 0, -1.8F}, {-11.4F, 0.5F, -2.95F}, false},
        {"the trash can from a few steps", {-7.6F, 0, -1.8F}, {-11.4F, 0.5F, -2.95F}, true},
    };
    for (const auto& view : views) {
        WalkTo(*driver, view.stand);
        AimAt(*driver, view.look);
        driver->Wait(0.5);
        EXPECT_EQ(Sight::HasText("Move closer to the item"), view.isHinted) << view.what;
    }
}

}
}
