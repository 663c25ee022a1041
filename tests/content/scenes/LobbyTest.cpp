/*
 * Builds the lobby, front desk, trash and forecourt into one scene and checks the layout with path
 * searches, ray casts and camera projection. The fixture's constructor fills `parts`, and the
 * tests take objects from there or find them by name below `root`. CanWalkTo measures from the
 * guests' spawn position, and CanAimAt uses it to judge the spots it looks from.
 */
#include <gtest/gtest.h>

#include "content/scenes/Forecourt.h"
#include "content/scenes/FrontDesk.h"
#include "content/scenes/Lobby.h"
#include "content/scenes/LobbyPlan.h"
#include "content/scenes/LobbyTrash.h"
#include "content/scenes/SceneParts.h"
#include "content/screens/desk/Cashier.h"
#include "hotel/desk/PaymentManager.h"
#include "hotel/guests/GuestCounterQueueLine.h"
#include "hotel/guests/GuestPositionManager.h"
#include "hotel/lobby/HotelTrashManager.h"
#include "hotel/lobby/InteractableHotelTrash.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "player/interaction/InteractableTeleportable.h"
#include "player/interaction/InteractableTouchable.h"
#include "player/interaction/InteractableTrashCan.h"
#include "state/scene/Hotel.h"
#include "support/Frames.h"

namespace Orvanstead::Content {
namespace {

using namespace LobbyPlan;

class LobbyTest : public testing::Test {
protected:
    LobbyTest() {
        root = Build("Scene", [this](Object& scene) {
            for (const auto build : {BuildLobby, BuildFrontDesk, BuildLobbyTrash, BuildForecourt}) build(scene, parts);
        });
        Testing::RunFrames(2);
    }

    void ShowVariant(int number) const {
        parts.main.hotel->ApplyLobbyVariation(number);
        Testing::RunFrames(2);
    }

    /// Whether a guest gets from the street to the very point.
    bool CanWalkTo(Vec3 point) const {
        const auto path = NavMesh::FindPath(parts.guests.positionManager->SpawnPosition()->Position(), point);
        // A complete path is not enough: its last corner must also lie within 0.01 of the point.
        // Flattening drops the height, so a point above the floor can still pass.
        return path.isComplete && Length(Flattened(path.corners.back() - point)) < 0.01F;
    }

    /// Whether there is a place to stand from which the thing is the first that the gaze meets.
    bool CanAimAt(const Object& thing) const {
        const Vec3 target = thing.Get<Collider>()->WorldBounds().Center();
        // Tries twelve spots on a circle of radius 1.6 around the target, 30 degrees apart; one
        // good spot is enough.
        for (float yaw = 0; yaw < 360; yaw += 30) {
            const Vec3 feet = Flattened(target) + Euler(0, yaw, 0) * FORWARD * 1.6F, eye = feet + UP * EYE_HEIGHT;
            const auto hit = Physics::Raycast({eye, Normalized(target - eye)});
            // The first collider hit must sit on the thing itself, so one on a child object counts
            // as blocking the view.
            if (hit && &hit->collider->GetObject() == &thing && CanWalkTo(feet)) return true;
        }
        return false;
    }

    SceneParts parts;
    Ref<Object> root;
};

TEST_F(LobbyTest, EveryVariantLetsPeopleReachTheirPlaces) {
    const GuestPositionManager& positions = *parts.guests.positionManager;
    ASSERT_GE(positions.QueueSize(), 6);
    std::vector<Ref<Object>> places = parts.staff.lobbyPatrolPoints;
    for (const char* name : {"DespawnPosition", "BackPoint", "InsidePos", "OutsidePos", "LobbyCenter"})
        places.push_back(root->Find(name));
    for (int i = 0; i < positions.QueueSize(); ++i) {
        const auto line = positions.GetQueueLine(i);
        places.push_back(line->CenterPos);
        places.insert(places.end(), line->SidePoses.begin(), line->SidePoses.end());
    }

    for (int variant = 1; variant <= Hotel::MAX_HOTEL_LOBBY_VARIANT_COUNT; ++variant) {
        ShowVariant(variant);
        for (const Ref<Object>& place : places)
            EXPECT_TRUE(CanWalkTo(place->Position())) << place->Path() << " in " << variant;
    }
}

TEST_F(LobbyTest, EveryVariantHasMoreThanTenPiecesOfTrashAndAllItsFittingsInReach) {
    // The count ends when the manager refuses another piece, so eleven is the least that passes.
    int pieces = 0;
    while (parts.main.hotelTrashManager->TrySpawnTrash(true)) ++pieces;
    EXPECT_GT(pieces, 10);

    for (int variant = 1; variant <= Hotel::MAX_HOTEL_LOBBY_VARIANT_COUNT; ++variant) {
        ShowVariant(variant);
        for (const auto& usable : root->GetAllInChildren<InteractableBase>())
            EXPECT_TRUE(CanAimAt(usable->GetObject())) << usable->GetObject().Path() << " in " << variant;
    }
}

TEST_F(LobbyTest, TheCorridorCannotBeSeenFromOutside) {
    for (float x = -FORECOURT_HALF_WIDTH + 0.3F; x < FORECOURT_HALF_WIDTH; x += 0.25F) {
        for (float z = LOBBY_SOUTH; z > FORECOURT_SOUTH + 0.7F; z -= 0.25F) {
            const Vec3 eye{AXIS + x, EYE_HEIGHT + 0.5F, z};
            // Near the facade and beyond it, an eye counts just inside the doorway, 0.3 clear of
            // its sides; elsewhere it would be in or against the wall.
            if (z > FACADE - 0.3F && std::abs(x) > ENTRANCE_SIZE.x / 2 - 0.3F) continue;
            for (const float side : {-0.49F, 0.0F, 0.49F}) {
                // Aims at the portal's upper edge: its middle and two points at 0.49 of the width
                // to either side, just short of the corners. The ray ends there, so something
                // behind the portal cannot pass for cover.
                const Vec3 sight = Vec3(LOBBY_EAST, PORTAL_SIZE.y, side * PORTAL_SIZE.x) - eye;
                ASSERT_TRUE(Physics::Raycast({eye, Normalized(sight)}, Length(sight)))
                    << "from " << eye.x << ", " << eye.z;
            }
        }
    }
}

TEST_F(LobbyTest, ThePlayerCannotLeaveTheForecourtButByTheDoors) {
    Object& body = root->AddChild("Walker");
    auto& walker = body.Add<CharacterController>(CharacterController::Setup{});
    for (float yaw = 0; yaw < 360; yaw += 5) {
        body.SetPosition({AXIS, 0, -9.5F});
        // At 0.08 a step, 300 steps carry the walker at most 24 units. The 0.03 downward part
        // would let it drop where the floor ends, which the height check below would show.
        for (int step = 0; step < 300 && body.Position().z < LOBBY_SOUTH; ++step)
            walker.Move(Euler(0, yaw, 0) * Vec3(0, -0.03F, 0.08F));

        const Vec3 end = body.Position();
        // South of LOBBY_SOUTH the forecourt's half width is the limit. A walker that got past
        // must be within the doorway's half width, so it came in by the doors.
        EXPECT_LT(std::abs(end.x - AXIS), end.z < LOBBY_SOUTH ? FORECOURT_HALF_WIDTH : ENTRANCE_SIZE.x / 2) << yaw;
        EXPECT_GT(end.z, FORECOURT_SOUTH) << yaw;
        EXPECT_NEAR(end.y, 0, 0.05F) << yaw;
    }
}

TEST_F(LobbyTest, TheDeskShowsGuestMonitorAndChangeBesideTheCashierPanel) {
    const Object& clerk = *root->Find("InteractionPoint");
    const auto& camera = root->AddChild("Eye", clerk.Position() + UP * EYE_HEIGHT, clerk.EulerAngles()).Add<Camera>();
    const Vec3 guest = parts.guests.positionManager->GetQueuePosition(0)->Position();
    std::vector<Vec3> points{guest + UP * 1.85F, parts.rooms.roomKey->Position()};
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
        points.push_back(parts.monitorMount->TransformPoint({corner * SceneParts::MONITOR_SIZE / 2.0F, 0}));
        points.push_back(root->Find("MoneySpawnPos")->Position() +
                         Vec3(corner.x, 0, corner.y) * PaymentManager::MONEY_SPAWN_RANGE);
        points.push_back(guest + Vec3(0.2F * corner.x, 1.12F + 0.08F * corner.y, 0.45F));
    }

    const struct {
        Vec2 screen, freeFrom, freeTo;
    } shapes[] = {{{1280, 720}, {0, 0}, {880, 720}}, {{720, 1280}, {0, CASHIER_TOP}, {720, 1280}}};
    for (const auto& [screen, from, to] : shapes) {
        // The index in the message tells the point: 0 is above the guest, 1 is the key, then each
        // corner adds monitor, money and guest, so 5 is the second monitor corner.
        for (size_t i = 0; i < points.size(); ++i) {
            const Vec2 pixel = camera.ViewFor(screen).Project(points[i]);
            // Clamping leaves a pixel unchanged exactly when it lies in the free rectangle,
            // borders included. On the wide screen, x = 900 becomes 880 and fails.
            EXPECT_EQ(pixel, glm::clamp(pixel, from, to))
                << "point " << i << " is at " << pixel.x << ", " << pixel.y << " of " << screen.x;
        }
    }
}

}
}
