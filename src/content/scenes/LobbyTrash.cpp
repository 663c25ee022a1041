/*
 * Sets up everything in the lobby that can be dirty and hands it to one HotelTrashManager. Wall
 * and ground trash are given as templates together with separate lists of places, while the
 * furniture pieces are built in the scene at once, each at its own fixed spot. The manager is
 * stored in the scene parts, so this has to run before Main is made from them.
 */
#include "content/scenes/LobbyTrash.h"

#include "content/models/Furniture.h"
#include "content/models/Litter.h"
#include "content/models/Pictures.h"
#include "content/scenes/LobbyPlan.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/Staging.h"
#include "content/templates/Dirt.h"
#include "content/templates/rooms/Sightlines.h"
#include "hotel/lobby/HotelTrashManager.h"
#include "hotel/lobby/HotelTrashPos.h"
#include "hotel/lobby/InteractableHotelTrash.h"
#include "platform/render/DrawGate.h"

namespace Orvanstead::Content {
namespace {

using namespace LobbyPlan;
using Sound = AudioUtil::ESFXType;

constexpr float STAIN_HEIGHT = 1.5F;
// Each spot lies exactly on a wall's inner face and is turned to look into the room, since OnWall
// builds outward from there. Keep spots clear of what LobbyShell hangs: the one at z -3.3 reaches
// up to 1.65 + 0.375 = 2.025, below the picture hung at 2.6.
constexpr Spot WALL_SPOTS[] = {
    {{-11.2F, STAIN_HEIGHT, NORTH_FACE}, Facing::SOUTH},
    {{WEST_FACE, STAIN_HEIGHT, 4.88F}, Facing::EAST},
    {{WEST_FACE, STAIN_HEIGHT + 0.15F, -3.3F}, Facing::EAST},
    {{EAST_FACE, STAIN_HEIGHT, 2.8F}, Facing::WEST},
    {{EAST_FACE, STAIN_HEIGHT, -3}, Facing::WEST},
};
constexpr Spot GROUND_SPOTS[] = {
    {{-7.7F, 0, 0.9F}, 20},  {{-3.2F, 0, 0.7F}, 140},  {{-7.6F, 0, -2.4F}, 250},
    {{-3.6F, 0, -3.2F}, 70}, {{-9.7F, 0, -2.9F}, 310}, {{-1.3F, 0, -0.9F}, 200},
    {{-9.2F, 0, 3}, 100},    {{-2.2F, 0, 2.6F}, 170},  {{-3.6F, 0, -5.3F}, 40},
};

// The lambda copies the name, recipe and type, because the template outlives this call. The box is
// 0.34 high and centred at 0.17, so it stands on the floor.
Template<InteractableHotelTrash> OnGround(const std::string& name, const Mesh::Recipe& model, ETrashType type) {
    return {name, [=](Object& root) {
                AddModel(root, "Lobby" + name, model);
                root.Add<InteractableHotelTrash>({.trash = Dirt(root, type, UP * 0.17F, {0.8F, 0.34F, 0.8F})});
            }};
}

// The box is 0.2 deep and centred 0.1 in front of the wall, so it reaches from the surface into
// the room and not into the wall. The setup is completed with the tool's position before it is
// moved into the component.
Template<InteractableHotelTrash> OnWall(const std::string& name, const Mesh::Recipe& model, ETrashType type) {
    return {name, [=](Object& root) {
                AddModel(root, "Lobby" + name, model);
                TrashPiece::Setup dirt = Dirt(root, type, FORWARD * -0.1F, {0.75F, 0.75F, 0.2F});
                dirt.cleaningToolPos = root.AddChild("ToolPos", Vec3(0), {-90, 0, 0});
                root.Add<InteractableHotelTrash>({.trash = std::move(dirt)});
            }};
}

// A single piece with a place of its own, so it is added directly rather than as a template. The
// root lies on the wall's face, turned into the room like the wall spots.
InteractableHotelTrash& AddCrookedPicture(Object& parent) {
    Object& root = AddPoint(parent, "CrookedPicture", {EAST_FACE, 2.15F, 3.9F}, Facing::WEST);
    return root.Add<InteractableHotelTrash>(
        {.trash = CrookedPicture(root, "LobbyPicture", FramedPicture(Motif::Mountains, {1.1F, 0.85F}))});
}

/// Something that falls over backward, and then lies `restingHeight` above the floor.
InteractableHotelTrash& AddToppler(Object& parent, const std::string& name, const Mesh::Recipe& model, Spot spot,
                                   float restingHeight) {
    constexpr Vec3 SIZE{0.5F, 0.9F, 0.5F};
    Object& root = AddPoint(parent, name, spot.position, spot.yaw);
    // The obstacle fits the upright piece, from the floor to 0.9. The dirt's box below is wider,
    // 0.95 against 0.5, to take in the piece when it lies down as well.
    AddObstacle(root, UP * (SIZE.y / 2), SIZE);
    // Both poses are children of the root, so they turn with the spot's yaw. The dirty one is
    // tipped by 88 degrees, nearly flat, and shifted back; the clean one is the root's own pose,
    // upright on the floor.
    return root.Add<InteractableHotelTrash>({
        .trash = Dirt(root, ETrashType::CleanMovable, UP * 0.47F, {0.95F, 0.94F, 0.95F}, Sound::Trash_MovingFurniture1),
        .model = AddModel(root, "Lobby" + name, model),
        .cleanMovableDirtyPos = root.AddChild("DirtyPos", {-0.15F, restingHeight, -0.36F}, {88, 22, 0}),
        .cleanMovableCleanPos = root.AddChild("CleanPos"),
    });
}

// Adds one Place component per spot and returns them in the order of the spots. Place appears only
// in the result, so the caller has to name it.
template <class Place>
std::vector<Ref<Place>> AddSpots(Object& parent, std::span<const Spot> spots) {
    std::vector<Ref<Place>> places;
    for (const Ref<Object>& point : AddPoints(parent, "TrashPos", spots)) places.emplace_back(point->Add<Place>());
    return places;
}

}

void BuildLobbyTrash(Object& root, SceneParts& parts) {
    using enum ETrashType;
    Object& trash = root.AddChild("LobbyTrash");
    // The gate sits on the common parent of the places and the furniture pieces, so one test of
    // the eye's position covers them together.
    trash.Add<DrawGate>({.isOpen = SeesLobby});
    parts.main.hotelTrashManager = trash.Add<HotelTrashManager>({
        .wallTrashPrefabs = {OnWall("Splat", Splat(WALNUT), Wipeable), OnWall("Scribble", Scribble, Wipeable),
                             OnWall("Cobweb", Cobweb, Removable)},
        .groundTrashPrefabs = {OnGround("PaperBalls", PaperBalls, Removable),
                               OnGround("BananaPeel", BananaPeel, Removable),
                               OnGround("FallenLeaves", FallenLeaves, Removable),
                               OnGround("SpiltCoffee", SpiltCoffee, Wipeable),
                               OnGround("MuddyPrints", MuddyPrints, Wipeable)},
        .wallTrashPositions = AddSpots<HotelWallTrashPos>(trash, WALL_SPOTS),
        .groundTrashPositions = AddSpots<HotelGroundTrashPos>(trash, GROUND_SPOTS),
        .furnitureTrashes = {AddCrookedPicture(trash),
                             AddToppler(trash, "Chair", Chair(MUSTARD), {{-8.6F, 0, -4.1F}, 60}, 0.3F),
                             AddToppler(trash, "Suitcase", Suitcase(NAVY.Shaded(1.8F)), {{-7.95F, 0, 2.35F}, 10},
                                        0.14F)},
    });
}

}
