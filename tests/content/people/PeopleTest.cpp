/*
 * Checks the people of the hotel in motion: guests reacting, buying and paying at the desk, the
 * detail they are drawn with, and the walk. PeopleTest builds the lobby, the front desk and the
 * people into one scene, and its tests instantiate guests from the prefabs collected in
 * SceneParts. They then advance time and watch animator events, states and active objects. The
 * figure and gait tests work without that scene.
 */
#include <gtest/gtest.h>

#include "content/animations/Gait.h"
#include "content/people/Figure.h"
#include "content/people/Look.h"
#include "content/people/People.h"
#include "content/people/Skeleton.h"
#include "content/scenes/FrontDesk.h"
#include "content/scenes/Lobby.h"
#include "content/scenes/LobbyPlan.h"
#include "content/scenes/SceneParts.h"
#include "hotel/guests/GuestPositionManager.h"
#include "hotel/guests/HotelGuest.h"
#include "hotel/guests/VendingmachineGuest.h"
#include "hotel/guests/states/VendingmachineStates.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Physics.h"
#include "platform/render/AdaptiveQuality.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/system/Window.h"
#include "support/Frames.h"

namespace Orvanstead::Content {
namespace {

using Testing::RunSeconds;
using Testing::RunUntil;

// The three builders share one SceneParts, through which the tests reach the prefabs and the queue
// positions. Two frames run before a test starts.
class PeopleTest : public testing::Test {
protected:
    PeopleTest() {
        root = Build("Scene", [this](Object& scene) {
            for (const auto build : {BuildLobby, BuildFrontDesk, BuildPeople}) build(scene, parts);
        });
        Testing::RunFrames(2);
    }

    SceneParts parts;
    Ref<Object> root;
};

TEST_F(PeopleTest, EveryTypeOfGuestEndsBothReactionsWithTheEventThatSendsItToItsRoom) {
    const auto& prefabs = parts.guests.roomGuestPrefabs;
    // The list must hold one prefab for each value from 0 to W_MiddleAged, in the order of the
    // enum, as the loop checks with its running type.
    ASSERT_EQ(std::ssize(prefabs), static_cast<int>(EGuestType::W_MiddleAged) + 1);
    for (int type = 0; const auto& entry : prefabs) {
        SCOPED_TRACE(entry.prefab.Name());
        const auto guest = entry.prefab.Instantiate();
        EXPECT_EQ(entry.type, static_cast<EGuestType>(type++));
        EXPECT_EQ(guest->GuestType(), entry.type);

        const auto animator = guest->GetObject().Get<Animator>();
        int raised = 0;
        animator->On("AnimEvent_MoveNextRoom").Add([&raised] { ++raised; });
        for (const char* reaction : {"IsNiceRoom", "IsBadRoom"}) {
            guest->SetGiveAnimation(true, ECounterType::Card, {});
            // The guest has to reach the giving pose before the offer is withdrawn, so that the
            // reaction starts from where it would at the desk.
            ASSERT_TRUE(RunUntil("the giving pose", 10, [&] { return animator->CurrentState() == "Give"; }));
            guest->SetGiveAnimation(false, ECounterType::Card, {});
            animator->SetTrigger(reaction);
            RunSeconds(2.5);
            // Reading the count also resets it, so the second reaction is judged by itself. A
            // count of 2 would mean the guest was sent off twice.
            EXPECT_EQ(std::exchange(raised, 0), 1) << reaction;
        }
        guest->Release();
    }
}

TEST_F(PeopleTest, EveryBuyerTakesTheCanItBoughtAndHasPutItAwayBeforeItLeaves) {
    ASSERT_FALSE(parts.guests.vendingMachinePrefabs.empty());
    for (const auto& prefab : parts.guests.vendingMachinePrefabs) {
        SCOPED_TRACE(prefab.Name());
        const auto guest = prefab.Instantiate();
        const Object& body = guest->GetObject();
        bool hasRung = false;
        body.Get<Animator>()->On("AnimEvent_PlayVendingMachineSound").Add([&hasRung] { hasRung = true; });
        guest->Init(0);
        guest->SetVendingMachineAnimation(EPickupItemType::Can2);

        // Taken right after the animation starts, so the time spent waiting for the can below
        // counts towards ANIMATION_TIME, and RunSeconds later covers just the remainder.
        const double leavesAt = Time::Now() + VendingmachineUsingState::ANIMATION_TIME;
        ASSERT_TRUE(RunUntil("the second can", 10, [&] { return body.Find("Can2")->IsActiveSelf(); }));
        // The machine's sound event must come before the can appears, or together with it.
        EXPECT_TRUE(hasRung);
        EXPECT_FALSE(body.Find("Can1")->IsActiveSelf());
        RunSeconds(leavesAt - Time::Now());
        EXPECT_FALSE(body.Find("Can2")->IsActiveSelf());
        EXPECT_EQ(body.Get<Animator>()->CurrentState(), "Idle");
        guest->Release();
    }
}

TEST_F(PeopleTest, ATapFromTheDeskMeetsWhatTheGuestHoldsOut) {
    const Object& place = *parts.guests.positionManager->GetQueuePosition(0);
    const auto guest = parts.guests.roomGuestPrefabs.front().prefab.Instantiate(place.Position(), place.Rotation());
    // The interaction point is raised by the eye height to get the place from which the player
    // taps.
    const Vec3 eye = root->Find("InteractionPoint")->Position() + UP * LobbyPlan::EYE_HEIGHT;
    for (const auto& [type, name] : {std::pair(ECounterType::Card, "Card"), std::pair(ECounterType::Cash, "Money")}) {
        guest->SetGiveAnimation(true, type, {});
        Testing::RunFrames(2);
        const Ref<Object> offer = guest->GetObject().Find(name);
        const auto hit = Physics::Raycast({eye, Normalized(offer->Position() - eye)}, 5);
        ASSERT_TRUE(hit);
        // The ray must meet the offer first. The guest's body or the desk in between would be hit
        // under another name.
        EXPECT_EQ(hit->collider->GetObject().Name(), name);
        guest->SetGiveAnimation(false, type, {});
    }
}

TEST(FigureDetail, AWorldDrawnSmallerShowsPeopleWithLessDetailFromNearer) {
    const auto window = Window::Open({.width = 640, .height = 360, .offscreen = true});
    Object::Create("Camera").Add<Camera>();
    Object& person = Object::Create("Person");
    person.SetEulerAngles({0, 180, 0});
    Figure::AddTo(person, GuestLooks().front(), 1);
    const auto triangles = [&](float distance, const Quality& quality) {
        person.SetPosition({0, -0.9F, distance});
        // The triangle count is read straight after this capture, so it belongs to this distance
        // and quality.
        Graphics::Capture(quality);
        return Graphics::Stats().triangles;
    };
    const Quality smallest = AdaptiveQuality::LEVELS.back();
    // Equality is allowed here, because at some distances both qualities may already use the same
    // detail. The checks after the loop demand a real difference at 3 and 5 metres.
    for (const float distance : {1.5F, 3.0F, 5.0F, 9.0F}) {
        EXPECT_GE(triangles(distance, FULL_QUALITY), triangles(distance, smallest)) << "at " << distance << " m";
    }
    EXPECT_GT(triangles(3, FULL_QUALITY), triangles(3, smallest));
    EXPECT_GT(triangles(5, FULL_QUALITY), triangles(5, smallest));
    // The smallest quality at 5 metres already shows what full quality shows at 9.
    EXPECT_EQ(triangles(5, smallest), triangles(9, FULL_QUALITY)) << "the least detail";
}

// The gait moves the feet relative to the body, so the test adds the distance the body has
// travelled and expects a planted ankle to stay within 2 centimetres.
TEST(Gait, AFootOnTheFloorStaysWhereItIs) {
    constexpr float FRAME = 1.0F / 120;
    for (const Vec3& velocity : {Vec3(0, 0, 0.5F), Vec3(0, 0, 1.9F), Vec3(0, 0, 3.4F), Vec3(1, 0, 1)}) {
        Gait gait;
        // One second passes before sampling, so the start from rest is not judged.
        gait.Advance(velocity, 1);
        std::optional<Vec3> planted;
        int framesPlanted = 0;
        for (int frame = 0; frame < 240; ++frame) {
            gait.Advance(velocity, FRAME);
            Pose pose;
            gait.Apply(pose);
            if (pose.rightFoot.y > 0) {
                // A lifted foot ends the stance, and the next touch of the floor sets a new
                // reference point.
                planted.reset();
                continue;
            }
            const Skeleton skeleton(GuestLooks().front(), pose, gait, Vec2(0));
            // The gait is one frame ahead of this distance. That offset is constant and drops out,
            // since positions are compared with each other alone. At 1.9 m/s the body has gone 1.9
            // metres by frame 120.
            const Vec3 ankle = Vec3(skeleton.Joints()[Anatomy::RIGHT_FOOT][3]) + velocity * (FRAME * frame);
            if (!planted) planted = ankle;
            ASSERT_LT(Distance(ankle, *planted), 0.02F) << "at " << Length(velocity) << " m/s";
            ++framesPlanted;
        }
        // Without this, a foot that never touched the floor would pass. More than 80 of the 240
        // frames is over a third of the time.
        EXPECT_GT(framesPlanted, 80);
    }
}

}
}
