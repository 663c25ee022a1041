/*
 * Plays through the lobby's vending machines, storage shelves and restroom in a running game. Each
 * test starts from a hotel that owns none of them and either buys them through the UI or sets the
 * progress directly when buying is not the point. The driver then walks, presses and uses things
 * as a player would, and the results are read from the progress, the inventory and the physics.
 * Helper functions find the objects anew through Main on each call, so they work only while a game
 * is running.
 */
#include "content/scenes/LobbyPlan.h"
#include "drive/Aiming.h"
#include "drive/Walking.h"
#include "hotel/amenities/InteractableVendingmachine.h"
#include "hotel/amenities/RestroomCell.h"
#include "hotel/amenities/RestroomObject.h"
#include "hotel/amenities/StorageRoomManager.h"
#include "hotel/guests/GuestManager.h"
#include "hotel/guests/GuestPositionManager.h"
#include "hotel/rooms/RoomManager.h"
#include "platform/core/Format.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "play/PlayTest.h"
#include "player/PlayerUnit.h"
#include "player/carrying/HeldItemStackSystem.h"
#include "state/Main.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/facades/Facade_Inventory.h"
#include "state/saves/AmenityInfo.h"
#include "state/scene/Hotel.h"
#include "support/Usd.h"

namespace Orvanstead::Drive {
namespace {

using Progress = Facade_GameProgress;
using Content::LobbyPlan::EYE_HEIGHT;

/// A hotel whose row has reached the restroom and the lounge, with nothing of them bought.
class AmenitiesTest : public PlayTest {
protected:
    // Runs before each test, so the game is already going when a test's body begins.
    void SetUp() override { StartFrom({.spareLevels = 3, .machines = 0, .hasRestroom = false}); }

    // Sets the highest owned ids directly, without money or shop: machines 1 and 2 and restroom 1.
    static void OwnEverything() {
        Progress::SetMaxVendingMachineID(2);
        Progress::SetMaxRestroomID(1);
    }

    // The parent of Main's object, from which the tests look up other things by name.
    static Object& Scene() { return *Main::Instance()->GetObject().Parent(); }
    static RestroomObject& Restroom() { return *Main::Instance()->RoomManager()->RestroomObject(); }
    static InteractableVendingmachine& Machine(int id) {
        return *Main::Instance()->StorageRoomManager()->FindVendingMachine(id);
    }
    /// A machine with its signs.
    static Object& MachinePlace(int id) { return *Machine(id).GetObject().Parent(); }

    // Whether a guest could get from the spawn point to this place. The path has to be complete
    // and also end within 0.01 of the point, so one that stops beside it does not count. Height is
    // left out of that comparison.
    static bool CanWalkTo(Vec3 point) {
        const auto path =
            NavMesh::FindPath(Main::Instance()->GuestManager()->PositionManager()->SpawnPosition()->Position(), point);
        return path.isComplete && Length(Flattened(path.corners.back() - point)) < 0.01F;
    }

    /// From a step before it, the gaze meets the thing first.
    static bool CanFace(const Object& thing) {
        const Vec3 target = thing.Get<Collider>()->WorldBounds().Center();
        // The player stands 1.5 behind the thing's centre, against its forward direction, and
        // looks from eye height at that centre. Things must therefore face away from the side they
        // are used from.
        const Vec3 feet = Flattened(target - thing.Forward() * 1.5F), eye = feet + UP * EYE_HEIGHT;
        const auto hit = Physics::Raycast({eye, Normalized(target - eye)});
        // The first collider hit must belong to the thing itself, so a wall, a neighbour or even a
        // child object in between fails. The standing place has to be reachable as well.
        return hit && &hit->collider->GetObject() == &thing && CanWalkTo(feet);
    }
};

TEST_F(AmenitiesTest, EveryPlaceCanBeReachedInEveryLobby) {
    std::vector<Ref<Object>> places, targets;
    // First come the places people walk to: waiting lines, seats, amenity zones and the goals of
    // the guide lines. Their positions are read later, once for each lobby.
    for (int i = 0; i < Restroom().GuestLineCount(); ++i) places.push_back(Restroom().GetGuestLinePos(i));
    for (int cell = 0; cell < AmenityInfo::CELL_CNT; ++cell) places.push_back(Restroom().GetCell(cell)->InnerSitPos());
    for (const int id : {1, 2}) {
        for (int i = 0; i < Machine(id).GuestLineCount(); ++i) places.push_back(Machine(id).GetGuestLinePos(i));
    }
    for (const Object* amenity : {&MachinePlace(1), &MachinePlace(2), &Restroom().GetObject()})
        places.push_back(amenity->Find("AmenityZone"));
    for (const char* line : {"LineToBuyMachine", "LineToCans", "LineToFillMachine", "LineToBuyRestroom", "LineToPaper",
                             "LineToFillRestroom"})
        places.push_back(Scene().Find(line)->Find("GuideGoal"));

    // Everything is owned before the usable things are collected, so the list is that of a fully
    // bought lobby.
    OwnEverything();
    for (Object* place :
         {&MachinePlace(1), &MachinePlace(2), &Restroom().GetObject(), Scene().Find("StorageRoom").Get()}) {
        for (const auto& usable : place->GetAllInChildren<InteractableBase>())
            targets.emplace_back(usable->GetObject());
    }
    // The exact count keeps the loops below from passing on a list that is empty or has lost
    // something.
    ASSERT_EQ(targets.size(), 15U);

    // Variants count from 1 up to and including the maximum.
    for (int variant = 1; variant <= Hotel::MAX_HOTEL_LOBBY_VARIANT_COUNT; ++variant) {
        Main::Instance()->Hotel()->ApplyLobbyVariation(variant);
        // The lobby's walls join the physics and the walkable area as the next frames begin.
        driver->Step(2);
        for (const auto& place : places)
            EXPECT_TRUE(CanWalkTo(place->Position())) << place->Path() << " in " << variant;
        for (const auto& target : targets) EXPECT_TRUE(CanFace(*target)) << target->Path() << " in " << variant;
    }
}

TEST_F(AmenitiesTest, TheTutorialsLinesEndWhereTheAmenitiesAreBought) {
    Facade_Inventory::SetMoney(Usd(10000));
    // Pairs each guide line with the function that reads how much of its amenity is owned.
    const struct {
        const char* line;
        int (*owned)();
    } lines[] = {{"LineToBuyMachine", Progress::MaxVendingMachineID}, {"LineToBuyRestroom", Progress::MaxRestroomID}};
    for (const auto& [line, owned] : lines) {
        // The shop is not opened here: standing at the line's end must be enough to bring up the
        // purchase button.
        WalkTo(*driver, Scene().Find(line)->Find("GuideGoal")->Position());
        PressWhenReady(*driver, "BTN_Purchase");
        Expect(*driver, Format("what {0} leads to to be bought", line), [owned] { return owned() == 1; });
    }
    // There is money left for more, so this also shows that each walk bought one thing and no
    // second machine came with it.
    EXPECT_EQ(Progress::MaxVendingMachineID(), 1);
    EXPECT_EQ(Progress::MaxRestroomID(), 1);
}

TEST_F(AmenitiesTest, MachinesAreFoundByTheirIdsThoughTheLoungeStartsFirst) {
    // The list begins with machine 2, so a machine's place in it says nothing about its id, and
    // looking one up by index would give the wrong one.
    EXPECT_EQ(Main::Instance()->StorageRoomManager()->VendingMachineInteractables().front()->VendingMachineID(), 2);
    // Just enough for both: 100 for the first machine and 200 for the second, which leaves the 0
    // checked at the end.
    Facade_Inventory::SetMoney(Usd(300));
    for (const int id : {1, 2}) {
        EXPECT_EQ(Machine(id).VendingMachineID(), id);
        PressWhenReady(*driver, "BTN_Shop");
        PressWhenReady(*driver, "_btnLeftFacility");
        // The price is part of what is looked for: id 1 gives "$100.00" and id 2 gives "$200.00",
        // so the button must belong to the machine that is next in turn.
        PressWhenReady(*driver, "BTN_Purchase", Format("${0}00.00", id));
        Expect(*driver, Format("machine {0} to be bought", id), [id] { return Progress::MaxVendingMachineID() == id; });
        EXPECT_EQ(Progress::MaxVendingMachineID(), id);
    }
    EXPECT_EQ(Facade_Inventory::Money(), Usd(0));
}

TEST_F(AmenitiesTest, SuppliesFromTheShelvesRefillTheMachinesAndTheRestroom) {
    OwnEverything();
    const struct {
        // Each shelf fills one cell whichever machine it is taken to: the first shelf cell 0, the
        // second cell 1, the third cell 2. The errands go to both machines.
        const char* shelf;
        int machine, cell;
    } errands[] = {{"CanShelf1", 1, 0}, {"CanShelf2", 2, 1}, {"CanShelf3", 1, 2}};
    for (const auto& [shelf, machine, cell] : errands) {
        // Emptied first, so what is found in the cell afterwards can only have come from this
        // errand.
        Progress::SetVendingMachineCellAvailableCnts(machine, {0, 0, 0});
        Use(*driver, Scene().Find(shelf));
        Use(*driver, Machine(machine).GetObject());
        EXPECT_GT(Progress::GetVendingMachineCellAvailableCnts(machine)[cell], 0) << shelf;
    }

    Progress::SetRestroomCellAvailableCnts(1, {0, 0, 0});
    Use(*driver, Scene().Find("PaperShelf"));
    // Paper is delivered at the door of a single cell, the last of the three.
    Use(*driver, Restroom().GetCell(2)->GetObject().Find("CellDoor"));
    Expect(*driver, "paper in the cell", 5, [] { return Restroom().GetCell(2)->AvailableCtn() > 0; });
    // Guests have to come and use the restroom before it earns, hence the much longer limit.
    Expect(*driver, "the restroom's first income", 90, [] { return Progress::GetRestroomInfo(1)->Income > Usd(0); });
}

TEST_F(AmenitiesTest, ADroppedStackComesToRestOnTheFloorAtFullSize) {
    OwnEverything();
    Use(*driver, Scene().Find("PaperShelf"));
    const auto hands = PlayerUnit::Current()->HeldItemStack();
    Expect(*driver, "the paper in hand", [&] { return hands->HasItem(); });
    // The lines below use the held item directly, so the test has to stop here if there is none.
    ASSERT_TRUE(hands->HasItem());
    // Taken before the drop, because the hands no longer lead to the stack afterwards.
    Object& stack = hands->HeldItem().As<Component>()->GetObject();

    hands->DropTopItem();
    const auto body = stack.Get<RigidBody>();
    // Rest alone is not enough: the stack must also lie low, so one that settles on a shelf or on
    // the player does not pass.
    Expect(*driver, "the stack to come to rest on the floor",
           [&] { return body->IsAtRest() && stack.Get<Collider>()->WorldBounds().min.y < 0.05F; });
    EXPECT_TRUE(stack.Get<RigidBody>()->IsAtRest());
    const Bounds bounds = stack.Get<Collider>()->WorldBounds();
    // The bottom may be 0.03 off the floor either way, so a stack that sank in or hangs above it
    // fails. The height checked next shows that it was not left flat or shrunk.
    EXPECT_NEAR(bounds.min.y, 0, 0.03F);
    EXPECT_GT(bounds.max.y, 0.1F);

    // A dropped stack must still be something that can be picked up.
    Use(*driver, stack);
    EXPECT_EQ(hands->CurrentItemType(), EPickupItemType::ToiletPaper);
}

}
}
