/*
 * Builds the supplies that are carried to the amenities: a basket of paper rolls and a box of cans
 * of one flavour. Each public function describes its stack as plain data, and one shared builder
 * turns that data into an object when the template is run. The same goods are modelled twice, as
 * separate units and as one joined mesh, and the pickup item is given both.
 */
#include "content/templates/amenities/SupplyStacks.h"

#include "content/models/Supplies.h"
#include "content/scenes/Staging.h"
#include "hotel/amenities/CanCells.h"
#include "platform/physics/RigidBody.h"
#include "state/saves/AmenityInfo.h"

namespace Orvanstead::Content {
namespace {

struct StackLook {
    std::string name;
    EPickupItemType type;
    Vec3 size;
    /// What the units stand in.
    Mesh::Recipe holder;
    Mesh::Recipe unit;
    std::vector<Vec3> places;
};

void Stack(Object& root, const StackLook& look) {
    // Holds its own copy of the look, so that the recipe does not depend on the caller's data
    // staying alive.
    const Mesh::Recipe whole = [look](MeshBuilder& b) {
        b.Place(look.holder, Vec3(0));
        for (const Vec3& place : look.places) b.Place(look.unit, place);
    };
    // The holder counts as the first unit, so a basket of four rolls gives five units.
    std::vector<Ref<PickupUnit>> units{AddModel(root, look.name + "Holder", look.holder).Add<PickupUnit>()};
    for (const Vec3& place : look.places)
        units.emplace_back(AddModel(root, look.name + "Unit", look.unit, place).Add<PickupUnit>());
    for (const auto& unit : units) unit->Activate(false);

    // The centre is raised by half the height, so that the box stands on the root's origin.
    Collider& collider = root.Add<Collider>(
        {.shape = Shape::Box(look.size), .center = UP * (look.size.y / 2), .role = ColliderRole::Target});
    root.Add<InteractablePickupItem>({
        .base = Focusable(collider, EGuideMessage::PickupItem_InteractableObject),
        .rigidbody = root.Add<RigidBody>({.isKinematic = true}),
        .data = {.displayName = look.name,
                 .units = units,
                 .heightOffset = look.size.y,
                 .canBeThrownAway = true,
                 .itemType = look.type},
        .allObject = AddModel(root, look.name + "Whole", whole),
    });
}

Template<InteractablePickupItem> TemplateOf(const StackLook& look) {
    return {look.name, [look](Object& root) { Stack(root, look); }};
}

}

Template<InteractablePickupItem> PaperStack() {
    StackLook look{"PaperStack",
                   EPickupItemType::ToiletPaper,
                   {BASKET_SIZE.x, ROLL_HEIGHT + 0.02F, BASKET_SIZE.z},
                   PaperBasket,
                   PaperRoll,
                   {}};
    for (int roll = 0; roll < ROLLS_IN_BASKET; ++roll) look.places.push_back(PlaceInBasket(roll));
    return TemplateOf(look);
}

Template<InteractablePickupItem> CanStack(int flavour) {
    // Names count from 1, so flavour 0 becomes "CanStack1". The height runs from the box's foot to
    // the top of its first can.
    StackLook look{"CanStack" + std::to_string(flavour + 1),
                   CanOfCell(flavour),
                   {CAN_BOX_SIZE.x, PlaceInBox(0).y + CAN_HEIGHT, CAN_BOX_SIZE.z},
                   CanBox(flavour),
                   DrinkCan(flavour),
                   {}};
    for (int can = 0; can < AmenityInfo::VENDING_MACHINE_ITEM_MAX_CNT; ++can) look.places.push_back(PlaceInBox(can));
    return TemplateOf(look);
}

}
