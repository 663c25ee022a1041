/*
 * Drives the player through the lobby with thumbs, keys and taps, and checks where the body and
 * the gaze end up. The left thumb holds the on-screen stick and the right one turns the view, each
 * as a finger of its own that stays down until the test lifts it. The later tests cover what
 * depends on the place: walls that must hold, a button that must shield the desk behind it, and
 * the side of the doors that is remembered between games.
 */
#include <cmath>

#include "content/scenes/LobbyPlan.h"
#include "drive/Aiming.h"
#include "drive/Walking.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/system/DataFolder.h"
#include "platform/system/Files.h"
#include "platform/system/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/KeyStick.h"
#include "play/PlayTest.h"
#include "player/PlayerUnit.h"
#include "state/scene/CamContainer.h"
#include "state/scene/HotelEnvironmentSwitcher.h"

namespace Orvanstead::Drive {
namespace {

using namespace Content::LobbyPlan;

class Walking : public PlayTest {
protected:
    static constexpr int LEFT_THUMB = 0;
    static constexpr int RIGHT_THUMB = 1;

    static Vec3 Feet() { return PlayerUnit::Current()->GetObject().Position(); }
    static Vec3 Gaze() { return CamContainer::MainCam()->GetObject().Forward(); }
    static Vec2 Stick() { return Sight::FindByClass("KeyStick").at(0)->Get<KeyStick>()->RestPoint(); }

    // Leaves the thumb down, so the walk lasts until the caller lifts LEFT_THUMB. The frame
    // between landing and moving lets the stick see a press before the drag.
    void PushStick(Vec2 direction) {
        driver->Down(LEFT_THUMB, Stick());
        driver->Step();
        driver->Move(LEFT_THUMB, Stick() + direction * 130.F);
    }

    // One frame with the key down and one with it up, so that the next call counts as a new press.
    void Jump() {
        Input::SetKey(Input::Key::Jump, true);
        driver->Step();
        Input::SetKey(Input::Key::Jump, false);
        driver->Step();
    }
};

TEST_F(Walking, WalkingStraightUpToTheDeskIsEnoughToUseIt) {
    Start();
    const Vec3 start = Feet();
    PushStick({0, 1});
    // The lambda keeps the feet of its last check in `last`, and less than a millimetre between
    // two checks counts as standing still. On the first check that holds as well, before the walk
    // has begun, so the player must also be more than a metre from the start.
    Expect(*driver, "the desk to stop the player", 10, [&start, last = start]() mutable {
        const Vec3 feet = Feet();
        return Distance(std::exchange(last, feet), feet) < 0.001F && Distance(feet, start) > 1;
    });
    driver->Up(LEFT_THUMB);
    driver->Step();
    driver->Tap(Screen::Size() / 2.0F);
    driver->WaitForText(5, "Short Stay");
}

TEST_F(Walking, OneThumbWalksWhileTheOtherLooks) {
    Start();
    const Vec3 start = Feet();
    const Vec2 centre = Screen::Size() * Vec2(0.7F, 0.5F);
    PushStick({0, 1});
    driver->Down(RIGHT_THUMB, centre);
    // Fifty small moves with a frame after each make a steady drag to the right, while the left
    // thumb keeps walking. The path bends with the gaze, so the feet gain on both z and x.
    for (float dragged = 0; dragged < 150; dragged += 3) {
        driver->Move(RIGHT_THUMB, centre + Vec2(dragged, 0));
        driver->Step();
    }
    EXPECT_GT(Gaze().x, 0.5F);
    EXPECT_GT(Feet().z - start.z, 2);
    EXPECT_GT(Feet().x - start.x, 0.5F);

    // Only the looking thumb is lifted. The walk must go on at once, as the other is still down.
    driver->Up(RIGHT_THUMB);
    const Vec3 midway = Feet();
    Expect(*driver, "half a metre more within 0.2 s", 0.2, [&] { return Distance(Feet(), midway) > 0.5F; });
    EXPECT_GT(Distance(Feet(), midway), 0.5F);
}

TEST_F(Walking, AJumpRisesAndLandsWithTheStickLetGo) {
    Start();
    const Vec3 start = Feet();
    Jump();
    Expect(*driver, "a rise of 0.3 m within 0.25 s", 0.25, [&] { return Feet().y > start.y + 0.3F; });
    EXPECT_GT(Feet().y, start.y + 0.3F);
    // The distance is taken in all three directions, so a jump that drifts sideways fails as well
    // as one that never lands.
    Expect(*driver, "the landing", 1, [&] { return Distance(Feet(), start) < 0.02F; });
    EXPECT_LT(Distance(Feet(), start), 0.02F);
}

TEST_F(Walking, NoRunOfJumpsLeadsOutOfTheWorld) {
    StartFrom({.rooms = 2});
    constexpr float ROW_END = CELL_SIZE * 3;
    for (const Vec3& start :
         {ARRIVAL, Vec3(AXIS + 2, 0, -1), Vec3(STORAGE_DOOR.x - 2, 0, STORAGE_DOOR.z), FIRST_CELL}) {
        PlayerUnit::Current()->GetObject().SetPosition(start);
        // Eight headings 0.785 apart, about 45 degrees, go once round the circle from each
        // starting point.
        for (int turn = 0; turn < 8; ++turn) {
            // Not quite square to the walls, so that the body slides along them into the corners.
            const float angle = 0.2F + 0.785F * static_cast<float>(turn);
            PushStick({std::sin(angle), std::cos(angle)});
            for (int jump = 0; jump < 25; ++jump) {
                Jump();
                driver->Wait(0.1);
                const Vec3 feet = Feet();
                // South of the lobby the forecourt sets the limits, and elsewhere the building
                // does. The half metre leaves room for a body in the doorway.
                const bool isOutside = feet.z < LOBBY_SOUTH - 0.5F;
                const bool isInBounds =
                    isOutside ? std::abs(feet.x - AXIS) < FORECOURT_HALF_WIDTH + 0.5F && feet.z > FORECOURT_SOUTH
                              : feet.x > STORAGE_WEST && feet.x < ROW_END && feet.z < 7.5F;
                ASSERT_TRUE(isInBounds && feet.y > -0.1F && feet.y < 2) << feet.x << ", " << feet.y << ", " << feet.z;
            }
            // A player who stops to think: the body comes to rest where it landed.
            driver->Up(LEFT_THUMB);
            driver->Wait(1);
        }
    }
}

TEST_F(Walking, ATapOnAButtonNeverReachesWhatIsBehindIt) {
    Start();
    WalkTo(*driver, DESK - FORWARD * 1.6F + RIGHT * 1.2F);
    AimAt(*driver, Sight::FindByClass("InteractableTeleportable").at(0));

    // No button lies over the middle of the view, so the shop's is put there.
    const Ref<Object> button = Sight::FindControl("BTN_Shop");
    const Vec3 place = button->Position();
    const Vec2 centre = Screen::Size() / 2.F;
    // The position need not be the button's centre, so the button is shifted by the distance
    // between its centre and the middle of the screen.
    button->SetPosition(place + Vec3(centre - Sight::CentreOf(*button), 0));
    // Without its handlers the button does nothing of its own, so whatever the tap sets off comes
    // from behind it.
    button->Get<Button>()->OnClick.Clear();
    driver->Tap(centre);
    // What a tap would lead to comes within a second.
    driver->Wait(1);
    EXPECT_FALSE(PlayerUnit::Current()->IsFrozen());

    // The same tap with the button back in its place has to reach the desk, which proves that the
    // aim was right the first time.
    button->SetPosition(place);
    driver->Tap(centre);
    Expect(*driver, "the desk to take the player", 1, [] { return PlayerUnit::Current()->IsFrozen(); });
    EXPECT_TRUE(PlayerUnit::Current()->IsFrozen());
}

TEST_F(Walking, TheSideOfTheDoorsIsStoredAsItIsCrossed) {
    Start();
    EXPECT_LT(Feet().z, LOBBY_SOUTH);
    EXPECT_FALSE(HotelEnvironmentSwitcher::IsInside());
    const std::size_t roomsFromOutside = Sight::FindByClass("Room").size();

    WalkTo(*driver, ENTRANCE + FORWARD * 2.F);
    EXPECT_TRUE(HotelEnvironmentSwitcher::IsInside());
    EXPECT_EQ(Sight::FindByClass("Room").size(), roomsFromOutside + 1);

    // The quit destroys a player who stands in the trigger, which must not count as walking in.
    WalkTo(*driver, ARRIVAL);
    driver.reset();
    EXPECT_FALSE(HotelEnvironmentSwitcher::IsInside());
}

TEST_F(Walking, APlayerWhoLeftInsideStartsInside) {
    // The preference has to be on disk before Start, which decides where the player stands.
    Files::Replace(DataFolder::Path("preferences.json"), R"({"key_is_inside": 1})");
    Start();
    EXPECT_GT(Feet().z, LOBBY_SOUTH);
    EXPECT_TRUE(HotelEnvironmentSwitcher::IsInside());
}

}
}
