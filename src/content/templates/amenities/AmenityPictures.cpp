/*
 * Registers two shop pictures rendered from models: the stocked vending cabinet, and a small
 * corner of a restroom put together here just for its picture.
 */
#include "content/templates/amenities/AmenityPictures.h"

#include "content/models/Plants.h"
#include "content/models/VendingCabinet.h"
#include "content/models/Washroom.h"
#include "platform/render/Sprite.h"

namespace Orvanstead::Content {
namespace {

void RestroomCorner(MeshBuilder& b) {
    // The holder and the roll share this place, so they have to move together.
    constexpr Vec3 HOLDER{0.5F, 0.85F, 0.5F};
    // The floor's top lies at y = 0, where the toilet and the plant stand.
    b.Block({0, -0.03F, 0}, {1.5F, 0.06F, 1.1F}, Pattern::Checker(IVORY, Color::Hex(0xA9D8D2), 0.28F))
        .Block({0, 0.57F, 0.54F}, {1.5F, 1.26F, 0.06F}, Pattern::Tiles(TEAL, TEAL.Shaded(1.3F), 0.25F))
        .Place(Toilet, Vec3(0))
        .Place(RollHolder, HOLDER)
        .Place(HungRoll, HOLDER)
        .Place(LeafyPlant(CORAL), {-0.5F, 0, 0.15F}, 0, 0.55F)
        .Shadow(UP * 0.005F, {0.8F, 1});
}

}

void RegisterAmenityPictures() {
    Sprite::Register(
        "Pictures/VendingMachine",
        Sprite::FromModel(Mesh::Shared("StockedMachine", VendingCabinet::Stocked), {.view = {10, -22, 0}}));
    Sprite::Register("Pictures/Restroom",
                     Sprite::FromModel(Mesh::Shared("RestroomCorner", RestroomCorner), {.view = {22, -22, 0}}));
}

}
