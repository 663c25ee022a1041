/*
 * Checks the row of rooms in a running game: that its points can be walked to, that fingers alone
 * can clean it, that a locked door blocks until its room is bought, and that no visible corridor
 * is left undrawn. `SetUp` starts the hotel and walks the player to the first cell before each
 * test, so the tests begin with dirty rooms and a locked pair beyond them. Purchases run as
 * coroutines on the room manager, so their effects have to be given frames before they are
 * checked.
 */
#include "content/scenes/LobbyPlan.h"
#include "content/templates/rooms/RoomMess.h"
#include "content/templates/rooms/Sightlines.h"
#include "drive/Aiming.h"
#include "drive/Walking.h"
#include "hotel/elevator/ElevatorWallPosition.h"
#include "hotel/rooms/GuestRoomDoor.h"
#include "hotel/rooms/Room.h"
#include "hotel/rooms/RoomManager.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Physics.h"
#include "play/PlayTest.h"
#include "player/interaction/InteractableTouchable.h"
#include "state/Main.h"

namespace Orvanstead::Content {
namespace {

using namespace LobbyPlan;

// Follows from the six rooms that `SetUp` asks for, so the two must change together.
constexpr int FIRST_LOCKED_ROOM = 107;

/// Each level on either side of the corridor, all dirty, and then a locked pair.
class RoomRowTest : public Drive::PlayTest {
protected:
    void SetUp() override {
        StartFrom({.rooms = 6,
                   .spareLevels = 27,
                   .roomState = ERoomState::Dirty,
                   .machines = 0,
                   .hasRestroom = false,
                   .day = 9});
        Drive::WalkTo(*driver, FIRST_CELL);
    }

    static RoomManager& Row() { return *Main::Instance()->RoomManager(); }

    static void ExpectRoutesTo(const std::vector<Ref<Object>>& points) {
        // An empty list would otherwise pass without a single route being tried.
        EXPECT_FALSE(points.empty());
        for (const Ref<Object>& point : points) {
            const auto path = NavMesh::FindPath(ENTRANCE, point->Position());
            // The end of the path is compared with the point as well, so a route that stops short
            // of it fails even if it calls itself complete.
            EXPECT_TRUE(path.isComplete && Length(Flattened(path.corners.back() - point->Position())) < 0.01F)
                << point->Path() << " at x = " << point->Position().x << ", z = " << point->Position().z;
        }
    }
};

TEST_F(RoomRowTest, EveryPointOfEveryLevelAndOfTheElevatorHasARoute) {
    for (const Ref<Room>& room : Row().Rooms()) {
        ExpectRoutesTo(room->GetStayPosition());
        ExpectRoutesTo(room->GetTrashSpawnPoints());
    }

    const auto wall = Main::Instance()->GetObject().Parent()->GetInChildren<ElevatorWallPosition>();
    // Room 107 is bought first and 108 after it, so the elevator's points are also tested while
    // only one room of the pair is open.
    for (const int bought : {FIRST_LOCKED_ROOM, FIRST_LOCKED_ROOM + 1}) {
        Row().StartCoroutine(Row().ExpandRoom(bought));
        // The new cell joins the walkable area as the next frames begin.
        driver->Step(2);
        ExpectRoutesTo({wall->StaffPatrollerPos()});
        ExpectRoutesTo(wall->ElevatorLines());
        ExpectRoutesTo(wall->ElevatorInnerPoses());
    }
}

TEST_F(RoomRowTest, FingersAloneCleanEveryLevelAndTakeEveryTip) {
    for (int id = RoomManager::ROOM_ROOT_NUMBER; id < FIRST_LOCKED_ROOM; ++id) {
        const Ref<Room> room = Row().FindRoom(id);
        for (const Ref<Object>& point : room->GetTipSpawnPoints()) {
            const auto tip = TipTemplate().Instantiate(point);
            bool isTaken = false;
            // A tip that chance has left on the same point is in its way.
            for (const auto& other : room->GetObject().GetAllInChildren<InteractableTouchable>()) {
                // The others are only switched off, so that the touch can land on no tip but the
                // new one.
                if (other != tip && other->GetObject().Name() == "Tip") other->GetObject().SetActive(false);
            }
            // The handler refers to a local of this pass, so the tip must be destroyed before the
            // pass ends.
            tip->OnTouch.Add(tip, [&isTaken](Vec3) { isTaken = true; });
            Drive::Use(*driver, tip->GetObject());
            EXPECT_TRUE(isTaken) << point->Path();
            tip->GetObject().Destroy();
        }
        for (const auto& trash : room->GetObject().GetAllInChildren<InteractableRoomTrash>())
            Drive::Use(*driver, trash->GetObject());
        // Nothing here sets the state: using the last piece of trash has to turn the room from
        // dirty to clean.
        EXPECT_EQ(room->State(), ERoomState::Clean) << id;
    }
}

TEST_F(RoomRowTest, ALockedDoorStopsThePlayerAndOpensForTheBuyerWhoStandsBeforeIt) {
    const Object& door = Row().FindRoom(FIRST_LOCKED_ROOM)->GetObject().GetInChildren<GuestRoomDoor>()->GetObject();
    // The player stands 0.6 before the door and the casts are 1 long, so they reach past the door
    // but not far into the room.
    const Vec3 before = door.Position() - FORWARD * 0.6F;
    const Ray inward{before + UP, FORWARD};
    Drive::WalkTo(*driver, before);
    EXPECT_TRUE(Physics::Raycast(inward, 1));
    EXPECT_FALSE(door.Get<Animator>()->GetBool("IsOpen"));

    Row().StartCoroutine(Row().ExpandRoom(FIRST_LOCKED_ROOM));
    Expect(*driver, "the door to open", [&] { return door.Get<Animator>()->GetBool("IsOpen"); });
    // The same ray that was stopped before the purchase must now pass, so the door has to open for
    // bodies and not just in its animation. The player has not moved since.
    EXPECT_FALSE(Physics::Raycast(inward, 1));
    EXPECT_TRUE(door.Get<Animator>()->GetBool("IsOpen"));
}

TEST_F(RoomRowTest, NoStretchOfCorridorThatIsInPlainSightGoesUndrawn) {
    for (float x = LOBBY_WEST + 0.5F; x < 4 * CELL_SIZE; x += 0.7F) {
        for (float z = -5; z <= 5; z += 0.5F) {
            const Vec3 eye{x, EYE_HEIGHT, z};
            const auto ground = NavMesh::NearestPoint(Flattened(eye));
            // Only places where a player can stand count. An eye over furniture or inside a wall
            // is moved by `NearestPoint` and so skipped.
            if (!ground || Length(Flattened(*ground - eye)) > 0.01F) continue;
            for (float along = 0.5F; along < 5 * CELL_SIZE; along += 1) {
                // Rounds to the middle of the cell that holds the point: anywhere in the second
                // cell gives 1.5 times `CELL_SIZE`.
                const float cell = (std::floor(along / CELL_SIZE) + 0.5F) * CELL_SIZE;
                // Only a "no" from `SeesCorridorAt` needs proof: something solid must then stand
                // between the eye and that stretch.
                if (SeesCorridorAt(eye, cell)) continue;
                for (const float side : {-1.4F, 1.4F}) {
                    const Vec3 sight = Vec3(along, EYE_HEIGHT, side) - eye;
                    // The ray ends at the point looked at, so a wall behind it does not count as
                    // cover.
                    ASSERT_TRUE(Physics::Raycast({eye, Normalized(sight)}, Length(sight)))
                        << along << " is seen from " << x << ", " << z;
                }
            }
        }
    }
}

}
}
