#include <cmath>

#include "drive/Walking.h"
#include "hotel/guests/GuestManager.h"
#include "platform/navigation/NavAgent.h"
#include "play/GuestWatch.h"
#include "play/PlayTest.h"
#include "player/PlayerUnit.h"
#include "player/interaction/InteractableTeleportable.h"
#include "state/Main.h"

namespace Orvanstead::Drive {
namespace {

/// The nearest on the level that anyone comes to the player's middle, once all have moved in a frame.
class Closeness final : public Behaviour {
public:
    float nearest = INFINITY;

private:
    void LateUpdate() override {
        const Ref<PlayerUnit> player = PlayerUnit::Current();
        if (!player || player->IsFrozen()) return;
        for (const NavAgent* const agent : NavAgent::All()) {
            nearest =
                std::min(nearest, Length(Flattened(agent->GetObject().Position() - player->GetObject().Position())));
        }
    }
};

using Crowd = PlayTest;

// From the desk out through the doors, and across the lobby to the storage room and the corridor, with the queue full
// all the while.
TEST_F(Crowd, AFullQueueShutsThePlayerOutOfNothingAndNobodyWalksThroughThem) {
    StartFrom({.rooms = 6});
    GuestWatch::Begin();
    const auto isFull = [] { return Main::Instance()->GuestManager()->IsQueueFull(); };
    ASSERT_TRUE(driver->WaitUntil(90, isFull));
    Closeness& closeness = Object::Create("Closeness").Add<Closeness>();

    WalkTo(*driver, Main::Instance()->InteractableCounter()->GetObject());
    for (const Vec3& place : {Vec3(-5.5F, 0, -8.5F), Vec3(-11, 0, 3.5F), Vec3(-5.5F, 0, 4.3F), Vec3(6, 0, 0),
                              Vec3(-9, 0, -4), Vec3(-3, 0, 1)}) {
        WalkTo(*driver, place);
        EXPECT_TRUE(isFull());
    }
    // The body slides off everyone it meets, short of 0.6 m between the middles. Two who come through a door at once
    // may press the player against its side for a moment, but nobody passes through.
    EXPECT_GT(closeness.nearest, 0.4F);
}

}
}
