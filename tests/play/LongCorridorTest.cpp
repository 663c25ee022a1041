/*
 * Sends sixty walkers down the corridor at once and counts the frames in which one of them moves
 * backwards. They differ in start, speed (1.5 to 2.68) and side of the middle line, so that they
 * cross the seam in many ways.
 */
#include "content/FloorPlan.h"
#include "platform/navigation/NavAgent.h"
#include "play/PlayTest.h"

namespace Orvanstead::Drive {
namespace {

using Corridor = PlayTest;

// The middle of the corridor is a seam of the navigation mesh, with a corner of four tiles in every cell.
TEST_F(Corridor, NobodyTurnsBackOnALongWalkDownItsMiddle) {
    StartFrom({.rooms = 30});
    std::vector<Ref<NavAgent>> walkers;
    for (int i = 0; i < 60; ++i) {
        const auto place = static_cast<float>(i);
        Object& walker = Object::Create("Walker");
        walker.SetPosition(i % 2 == 0 ? Content::FloorPlan::ENTRANCE + FORWARD * place / 10.0F : RIGHT * place);
        walkers.emplace_back(walker.Add<NavAgent>({.speed = 1.5F + place / 50}));
        // Walkers 0 and 1 head for one side of the middle, 2 and 3 for the other, and so on in
        // fours.
        walkers.back()->SetDestination({142.9F, 0, i % 4 < 2 ? 0.95F : -0.95F});
    }

    int stepsBack = 0;
    for (int frame = 0; frame < 40 * 60; ++frame) {
        driver->Step();
        for (const Ref<NavAgent>& walker : walkers) {
            const float x = walker->GetObject().Position().x;
            stepsBack += x > 2 && x < 130 && walker->Velocity().x < 0;
        }
    }
    EXPECT_EQ(stepsBack, 0);
    // Standing still is no step back, so progress is checked separately.
    for (const Ref<NavAgent>& walker : walkers) EXPECT_GT(walker->GetObject().Position().x, 40);
}

}
}
