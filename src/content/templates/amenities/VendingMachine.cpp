/*
 * Assembles a vending machine from a usable cabinet, a wrapped twin for the locked state, signs on
 * a post, counters and a refill bubble. The parts are gathered in one setup, which is handed to
 * the machine's component at the end. Cans in the window follow the saved stock by themselves
 * through draw gates, while the counters, the bubble and its icons are passed on for the component
 * to drive. The bubble has to exist before the title's gate is made, because the gate captures it.
 */
#include "content/templates/amenities/VendingMachine.h"

#include "content/models/Supplies.h"
#include "content/models/VendingCabinet.h"
#include "content/screens/Kit.h"
#include "content/templates/amenities/Signs.h"
#include "platform/render/DrawGate.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/layout/StackLayout.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/saves/AmenityInfo.h"

namespace Orvanstead::Content {
namespace {

using namespace VendingCabinet;
using Setup = InteractableVendingmachine::Setup;

// Signs 0.66 m wide on this post reach 1.09 + 0.33 = 1.42 m to the right, within the 1.45 m of
// floor that the machine may take.
constexpr Vec3 SIGNPOST{1.09F, 0, FRONT + 0.24F};
constexpr float CAN_DRAW_DISTANCE = 18;
constexpr Spot GUEST_LINE[] = {{{-0.45F, 0, FRONT - 0.65F}}, {{-0.85F, 0, -1.95F}, 15}, {{-1.15F, 0, -2.85F}, 15}};

void Shade(MeshBuilder& b) { b.Shadow(UP * 0.014F, Vec2(SIZE.x, SIZE.z) + 0.5F, 0.4F); }

/// Carries the price tag and the cash box, level with the machine's front, which would hide them on the wall.
void Signpost(MeshBuilder& b) {
    b.Cone(FORWARD * 0.03F, 0.24F, 0.06F, 0.08F, BRASS, 12)
        .Cylinder(FORWARD * 0.03F, 0.035F, 1.96F, Shaded(BRASS), 8)
        .Sphere({0, 1.98F, 0.03F}, 0.055F, BRASS, 8)
        .Shadow({0, 0.014F, 0}, Vec2(0.7F));
}

// The name carries the cell, so that the window and the refill bubble ask for one and the same
// mesh, and two cells never share one.
Mesh CanMesh(int cell) { return Mesh::Shared("DisplayCan" + std::to_string(cell), DisplayCan(cell)); }

/// As many stand in the window as the cell has left.
void AddCans(Object& machine, int id, int cell) {
    const Mesh mesh = CanMesh(cell);
    for (int can = 0; can < AmenityInfo::VENDING_MACHINE_ITEM_MAX_CNT; ++can) {
        Object& object = machine.AddChild("Can", CanPlace(cell, can));
        object.Add<MeshRenderer>({.mesh = mesh, .drawDistance = CAN_DRAW_DISTANCE, .outlined = false});
        // The stock is read whenever the gate is asked, so a sale or a refill needs no call here.
        // With 3 left in the cell, cans 0, 1 and 2 are drawn and can 3 is not.
        object.Add<DrawGate>(
            {.isOpen = [=](Vec3) { return can < Facade_GameProgress::GetVendingMachineCellAvailableCnts(id)[cell]; }});
    }
}

// Writes the flavour's name once and returns the still empty number on its right, for the caller
// to store.
Label& AddCounter(Object& counters, int cell) {
    const Flavour& flavour = FLAVOURS[cell];
    Object& face = AddSignFace(counters, "Counter", CounterPlace(cell), COUNTER_SIZE);
    Kit::Text(face, "Name", Kit::Inset(14, 0, 232, 0), flavour.name,
              {.size = 40, .color = Lerp(flavour.color, IVORY, 0.4F), .alignment = Alignment::Left});
    // Read from where the machine is refilled, a step or two away.
    return Kit::Text(face, "TMP_AvailableCell", Kit::Inset(140, 0, 12, 0), "",
                     {.size = 50, .color = Color::White(), .alignment = Alignment::Right});
}

void AddSoldOutBubble(Object& parent, Setup& setup) {
    constexpr float HEIGHT = 0.48F;
    // Before the header: any higher, and the status bar would hide it from close by.
    Object& bubble = parent.AddChild("SoldOut", {0, HEADER_HEIGHT - 0.2F, FRONT - 0.12F});
    // Three grounds share the face, from narrow to wide. At 400 units to the metre a can's slot of
    // 112 units takes 0.28 m, so one, two and three slots need 0.28, 0.56 and 0.84 m, and each
    // ground leaves 0.1 m or a little more at either side.
    Object& face = AddBubbleFace(bubble, {1.1F, HEIGHT});
    for (const float width : {0.52F, 0.76F, 1.04F})
        setup.soldOutBubbleLayouts.emplace_back(AddBubbleGround(face, "Ground", {width, HEIGHT}));
    Kit::Text(face, "Caption", Kit::Row(12, 50), "REFILL", {.size = 40, .color = ALARM});

    Object& row = Kit::Group(face, "Cans", Kit::Inset(0, 14, 0, 58));
    row.Add<HorizontalLayout>({.alignment = Alignment::Center});
    for (int cell = 0; cell < AmenityInfo::CELL_CNT; ++cell) {
        // The slot is 10 units narrower than its picture, so that neighbouring cans stand close.
        // The slot, not the picture, goes into the list, in the order of the cells.
        Object& slot = Kit::Group(row, "Can", Kit::At(Anchor::Center, Vec2(0), {112, 122}));
        Kit::Picture(slot, "Picture", Kit::At(Anchor::Center, Vec2(0), Vec2(122)),
                     Sprite::FromModel(CanMesh(cell), {.view = {12, 0, 0}}));
        setup.soldOutCanIcons.emplace_back(slot);
    }
    // Starts hidden, which also lets the title show from the start.
    bubble.SetActive(false);
    setup.soldOutObj = bubble;
}

}

InteractableVendingmachine& AddVendingMachine(Object& parent, int id, Vec3 foot, float yaw) {
    const Vec3 middle = UP * (SIZE.y / 2);
    Object& root = AddModel(parent, "VendingMachinePlace", Shade, foot, yaw);
    // Within the machine's own collider, so that the gaze meets that first.
    AddObstacle(root, middle, SIZE - 0.04F);

    // Carries the collider, the component, the cabinet and the bubble. The wrapped twin hangs
    // beside it under the root and so does not depend on whether this object is active.
    Object& usable = root.AddChild("VendingMachine");
    Object& machine = AddModel(usable, "VendingCabinet", Empty);
    Object& title = AddLettering(machine, "DRINKS", {0, HEADER_HEIGHT, FRONT - 0.045F}, 0, {0.84F, 0.22F}, NAVY);
    Object& locked = AddModel(root, "WrappedMachine", Wrapped);
    AddLockNotice(locked, {0, 1.42F, FRONT - 0.07F}, "Icons/Can", "Drinks");

    Setup setup{
        .base = Focusable(usable.Add<Collider>({.shape = Shape::Box(SIZE), .center = middle}),
                          EGuideMessage::VendingMachine_ChargeDrink),
        .vendingMachineID = id,
        .machine = machine,
        .lockedMachine = locked,
        .signs = AddAmenitySigns(
            root, {.wall = SIGNPOST, .zone = {0, 0, -1.6F}, .incomeGuide = EGuideMessage::VendingMachine_GetMoney}),
        .cellCntObj = root.AddChild("Counters"),
        .guestLines = AddPoints(root, "GuestLine", GUEST_LINE),
        .requiredItemTypes = {EPickupItemType::Can1, EPickupItemType::Can2, EPickupItemType::Can3},
    };
    // Runs in the order of the cells, so that the index of a counter is the index of its cell. The
    // counters' parent was created while the setup was filled in.
    for (int cell = 0; cell < AmenityInfo::CELL_CNT; ++cell) {
        AddCans(machine, id, cell);
        setup.TMP_AvailableCells.emplace_back(AddCounter(*setup.cellCntObj, cell));
    }
    AddSoldOutBubble(usable, setup);
    // The title gives way to the bubble, which hangs in front of it. The gate takes its own copy
    // of the reference, so it must be made after the bubble is stored and before the setup is
    // moved away.
    title.Add<DrawGate>({.isOpen = [bubble = setup.soldOutObj](Vec3) { return !bubble->IsActiveSelf(); }});
    // The post belongs to the counters' object, so hiding that object hides the post as well.
    AddObstacle(AddModel(*setup.cellCntObj, "Signpost", Signpost, SIGNPOST), {0, 1, 0.05F}, {0.3F, 2, 0.1F});
    return usable.Add<InteractableVendingmachine>(std::move(setup));
}

}
