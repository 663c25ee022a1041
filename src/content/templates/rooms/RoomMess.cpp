#include "content/templates/rooms/RoomMess.h"

#include "content/models/Furniture.h"
#include "content/models/Litter.h"
#include "content/templates/Dirt.h"
#include "content/templates/Effects.h"
#include "content/templates/rooms/Sightlines.h"
#include "platform/animation/Animator.h"
#include "player/interaction/InteractableTouchable.h"

namespace Orvanstead::Content {
namespace {

using namespace RoomPlan;
using Sound = AudioUtil::ESFXType;

constexpr float TIDYING_SECONDS = 0.4F;
/// What is laid into a room is no child of its interior, and so minds for itself when it is drawn.
constexpr float LITTER_VIEW = 9;

Mesh::Recipe WallPicture(const RoomStyle& style) {
    return FramedPicture(style.motif, {1.1F, 0.8F}, style.level == 1 ? OAK : BRASS);
}

Animator& AddDirtySwitch(Object& root, const Action<float>& pose) {
    pose(0);
    return root.Add<Animator>().AddSwitch({.parameter = "IsDirty", .duration = TIDYING_SECONDS, .pose = pose});
}

Object& AddSeenNearby(Object& root) {
    return AddGate(root, "Nearby", [](Vec3 eye) { return Length(eye) < LITTER_VIEW; });
}

/// A stain shrinks away under the brush.
void MakeWipeable(TrashPiece::Setup& dirt, Object& root, const Ref<Object>& stain) {
    dirt.tool = ECleaningTool::Brush;
    dirt.cleanAnim = AddDirtySwitch(root, [stain](float amount) {
        stain->SetActive(amount > 0);
        stain->SetLocalScale(Vec3(std::max(amount, 0.01F)));
    });
}

InteractableRoomTrash& AddBed(Object& interior, const RoomStyle& style) {
    const Vec3 size{style.bed.width + 0.1F, BedStyle::HEIGHT, BedStyle::LENGTH};
    Object& bed = interior.AddChild("Bed", BED);
    AddModel(bed, style.name + "BedFrame", BedFrame(style.bed));
    const Ref<Object> made = AddModel(bed, style.name + "MadeBedding", MadeBedding(style.bed));
    const Ref<Object> rumpled = AddModel(bed, style.name + "RumpledBedding", RumpledBedding(style.bed));

    TrashPiece::Setup dirt =
        Dirt(bed, ETrashType::CleanAnimation, UP * 0.55F, {size.x + 0.1F, 0.8F, size.z + 0.1F}, Sound::Trash_Bed);
    AddObstacle(bed, UP * (size.y / 2), size);
    dirt.vfxTrans = {bed.AddChild("EffectPos", {0, 0.9F, -0.5F}), bed.AddChild("EffectPos", {0, 0.9F, 0.5F})};
    dirt.cleaningToolPos = dirt.vfxTrans.front();
    // The bedding is tossed up, and comes down the other way.
    dirt.cleanAnim = AddDirtySwitch(bed, [made, rumpled](float amount) {
        const bool isRumpled = amount > 0.5F;
        made->SetActive(!isRumpled);
        rumpled->SetActive(isRumpled);
        (isRumpled ? rumpled : made)->SetLocalPosition(UP * amount * (1 - amount));
    });
    return bed.Add<InteractableRoomTrash>(std::move(dirt));
}

InteractableRoomTrash& AddChair(Object& interior, const RoomStyle& style) {
    Object& chair = AddPoint(interior, "Chair", CHAIR, Facing::WEST);
    const Ref<Object> model = AddModel(chair, style.name + "Chair", Chair(style.seat));

    TrashPiece::Setup dirt =
        Dirt(chair, ETrashType::CleanMovable, {0, 0.4F, 0.25F}, {1.05F, 0.8F, 1.2F}, Sound::Trash_MovingFurniture1);
    AddObstacle(chair, UP * 0.3F, {0.5F, 0.6F, 0.5F});
    dirt.cleanAnim = AddDirtySwitch(chair, [model](float amount) {
        model->SetLocalPosition(Vec3(0.35F, 0.26F, 0.15F) * amount);
        model->SetLocalEulerAngles(Vec3(0, 40, 90) * amount);
    });
    return chair.Add<InteractableRoomTrash>(std::move(dirt));
}

InteractableRoomTrash& AddWallStain(Object& interior) {
    Object& place = AddPoint(interior, "WallStain", {LEFT_FACE, 1.6F, 4.5F}, Facing::EAST);
    TrashPiece::Setup dirt = Dirt(place, ETrashType::Wipeable, FORWARD * -0.1F, {0.8F, 0.8F, 0.2F});
    dirt.cleaningToolPos = place.AddChild("ToolPos", Vec3(0), {-90, 0, 0});
    MakeWipeable(dirt, place, AddModel(place, "CakeSplat", Splat(Color::Hex(0xF2A0B4))));
    return place.Add<InteractableRoomTrash>(std::move(dirt));
}

Template<InteractableRoomTrash> Litter(const std::string& name, const Mesh::Recipe& model, ETrashType type) {
    return {name, [=](Object& root) {
                Object& look = AddModel(AddSeenNearby(root), "Room" + name, model, UP * 0.004F);
                TrashPiece::Setup dirt = Dirt(root, type, UP * 0.17F, {0.85F, 0.34F, 0.85F});
                if (type == ETrashType::Wipeable) MakeWipeable(dirt, root, look);
                root.Add<InteractableRoomTrash>(std::move(dirt));
            }};
}

}

std::vector<Ref<InteractableRoomTrash>> AddRoomMess(Object& interior, const RoomStyle& style) {
    std::vector<Ref<InteractableRoomTrash>> pieces{AddBed(interior, style), AddChair(interior, style)};
    Object& picture = AddPoint(interior, "Picture", PICTURE, Facing::EAST);
    if (style.level == 1) {
        AddModel(picture, style.name + "Picture", WallPicture(style));
    } else {
        pieces.emplace_back(
            picture.Add<InteractableRoomTrash>(CrookedPicture(picture, style.name + "Picture", WallPicture(style))));
    }
    if (style.level == 3) pieces.emplace_back(AddWallStain(interior));
    return pieces;
}

void PaintTidyFurniture(MeshBuilder& b, const RoomStyle& style) {
    b.Place(BedFrame(style.bed), BED)
        .Place(MadeBedding(style.bed), BED)
        .Place(Chair(style.seat), CHAIR, Facing::WEST)
        .Place(WallPicture(style), PICTURE, Facing::EAST);
}

std::vector<Template<InteractableRoomTrash>> RoomLitterTemplates() {
    using enum ETrashType;
    return {Litter("PaperBalls", PaperBalls, Removable), Litter("BananaPeel", BananaPeel, Removable),
            Litter("SpiltCoffee", SpiltCoffee, Wipeable), Litter("MuddyPrints", MuddyPrints, Wipeable)};
}

Template<InteractableTouchable> TipTemplate() {
    return {"Tip", [](Object& root) {
                Object& nearby = AddSeenNearby(root);
                // A tip is laid unturned, and should face the middle of its room on either side of the corridor.
                const bool isSouth = root.Position().z < 0;
                AddModel(nearby, "TipMoney", Tip, Vec3(0), isSouth ? 150 : -30);
                AddTwinkle(nearby, UP * 0.2F, Vec3(0.35F));
                Collider& target = root.Add<Collider>(
                    {.shape = Shape::Box({0.55F, 0.4F, 0.55F}), .center = UP * 0.18F, .role = ColliderRole::Target});
                root.Add<InteractableTouchable>({.base = Focusable(target, EGuideMessage::RoomTip_InteractableObject)});
            }};
}

}
