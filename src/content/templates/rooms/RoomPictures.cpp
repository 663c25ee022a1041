#include "content/templates/rooms/RoomPictures.h"

#include "content/templates/rooms/RoomInterior.h"
#include "content/templates/rooms/RoomMess.h"
#include "hotel/rooms/RoomManager.h"
#include "platform/render/Sprite.h"

namespace Orvanstead::Content {
namespace {

using namespace RoomPlan;

constexpr int PICTURE_WIDTH = 512;
constexpr int PICTURE_HEIGHT = 384;

/// The room as a doll's house: two walls and the floor, with their cut edges.
void CutAway(MeshBuilder& b, const RoomStyle& style) {
    constexpr float SLAB = 0.22F, GAP = 0.01F, FRONT = 1.6F;
    const float width = style.rightFace - LEFT_FACE + SLAB, depth = BACK_FACE + SLAB - FRONT;
    const Vec3 middle{style.rightFace - width / 2, ROW_HEIGHT / 2, FRONT + depth / 2};
    PaintFarSide(b, style, FRONT);
    PaintTidyFurniture(b, style);
    b.Block({middle.x, -SLAB / 2 - GAP, middle.z}, {width, SLAB, depth}, WALNUT)
        .Block({middle.x, middle.y, BACK_FACE + SLAB / 2 + GAP}, {width, ROW_HEIGHT, SLAB}, WALNUT)
        .Block({LEFT_FACE - SLAB / 2 - GAP, middle.y, middle.z}, {SLAB, ROW_HEIGHT + GAP, depth}, WALNUT)
        .Bake(0.25F, 0.6F);
}

void BedOnRug(MeshBuilder& b, const RoomStyle& style) {
    b.Place(RoundRug(2, style.curtain, style.curtain.Shaded(0.75F)), Vec3(0))
        .Place(BedFrame(style.bed), Vec3(0))
        .Place(MadeBedding(style.bed), Vec3(0))
        .Mirrored([&] { b.Place(Nightstand(style.bed.wood), style.NightstandPlace() - BED); });
}

}

void RegisterRoomPictures() {
    for (int level = RoomManager::ROOM_MIN_LEVEL; level <= RoomManager::ROOM_MAX_LEVEL; ++level) {
        const auto add = [level](const std::string& name, const Sprite& sprite) {
            Sprite::Register("Pictures/" + name + std::to_string(level), sprite);
        };
        const auto picture = [](const Mesh& model, Vec3 view) {
            return Sprite::FromModel(model, {.view = view, .width = PICTURE_WIDTH, .height = PICTURE_HEIGHT});
        };
        const Mesh room([level](MeshBuilder& b) { CutAway(b, StyleOfRoom(level)); });
        const Sprite corner = picture(room, {30, -42, 0});
        add("RoomSide", corner);
        add("RoomFront", picture(room, {24, -14, 0}));
        if (level == RoomManager::ROOM_MIN_LEVEL) continue;
        add("RoomUpgrade", corner);
        add("RoomUpgradeDetail",
            picture(Mesh([level](MeshBuilder& b) { BedOnRug(b, StyleOfRoom(level)); }), {20, -28, 0}));
    }
}

}
