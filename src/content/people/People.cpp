/*
 * Turns looks into people: guests become templates, whose recipes build them later on a given
 * root, while the staff are added to the scene at once. A guest recipe first gives the root its
 * tag, collider and figure, then any gestures, and last the guest component, which takes the
 * figure's agent and animator. Room guests keep their luggage and include the babies; the other
 * three kinds come from PassersBy.
 */
#include "content/people/People.h"

#include "content/animations/Gestures.h"
#include "content/models/Supplies.h"
#include "content/people/Figure.h"
#include "content/people/Payment.h"
#include "content/people/Reactions.h"
#include "content/scenes/SceneParts.h"
#include "hotel/amenities/VendingMachineCan.h"
#include "hotel/elevator/ElevatorGuest.h"
#include "hotel/guests/GuestHoldable.h"
#include "hotel/guests/HotelGuest.h"
#include "hotel/guests/RestroomGuest.h"
#include "hotel/guests/VendingmachineGuest.h"
#include "hotel/lobby/StaffPatroller.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshBuilder.h"

namespace Orvanstead::Content {
namespace {

/// One for all guests, so that a party stays together.
constexpr float GUEST_SPEED = 1.9F;
constexpr float STAFF_SPEED = 1.2F;
/// Beside the head, where it is still in view from the desk.
constexpr Vec3 REACTION_POINT{-0.3F, 1.66F, 0.3F};

Figure& AddGuestFigure(Object& root, const Look& look) {
    root.SetTag("Guest");
    // Centred at half its height of 1.6, so that it stands on the root's origin. It is the same
    // for all looks, whatever their size.
    root.Add<Collider>({.shape = Shape::Capsule(0.3F, 1.6F), .center = UP * 0.8F, .role = ColliderRole::Visitor});
    return Figure::AddTo(root, look, GUEST_SPEED);
}

GuestBase::Setup GuestSetup(const Figure& figure, const Look& look) {
    return {.navAgent = figure.Agent(), .animator = figure.Animator(), .guestType = look.type};
}

void HotelGuestRecipe(Object& root, const Look& look) {
    Figure& figure = AddGuestFigure(root, look);
    AddDeskGestures(figure);
    root.Add<HotelGuest>({.guest = GuestSetup(figure, look),
                          .reactionPos = root.AddChild("ReactionPos", REACTION_POINT),
                          .holdable = AddMeansOfPayment(figure)});
}

void RestroomGuestRecipe(Object& root, const Look& look) {
    Figure& figure = AddGuestFigure(root, look);
    AddSitting(figure);
    root.Add<RestroomGuest>(
        {.guest = GuestSetup(figure, look), .reactionPos = root.AddChild("ReactionPos", REACTION_POINT)});
}

// Flavour 0 gives Can1, both as the child's name and in the key its mesh is shared under, so the
// name has to tell the flavours apart.
Object& AddCan(Figure& figure, int flavour) {
    Object& can = figure.GetObject().AddChild("Can" + std::to_string(flavour + 1));
    can.SetActive(false);
    const auto inTheFist = [flavour](MeshBuilder& b) {
        b.Place(DrinkCan(flavour), {-0.06F, -0.07F, 0.02F}, 180, 1.2F);
    };
    figure.Hold(can, Mesh::Shared("People/" + can.Name(), inTheFist));
    return can;
}

void VendingGuestRecipe(Object& root, const Look& look) {
    Figure& figure = AddGuestFigure(root, look);
    AddBuyingADrink(figure);
    // The cans and the sound are added while these arguments are built, so they exist before the
    // guest does. A can's index in the list is its flavour.
    root.Add<VendingmachineGuest>({
        .guest = GuestSetup(figure, look),
        .vmCan = root.Add<VendingMachineCan>({.cans = {AddCan(figure, 0), AddCan(figure, 1), AddCan(figure, 2)}}),
        .vendingSound = root.Add<AudioSource>(
            {.clip = AudioClip::Load("Sounds/VendingMachine"), .spatial = {.blend = 1, .minDistance = 3}}),
    });
}

void ElevatorGuestRecipe(Object& root, const Look& look) {
    root.Add<ElevatorGuest>(GuestSetup(AddGuestFigure(root, look), look));
}

using GuestRecipe = void (*)(Object&, const Look&);

// Copies the look into the recipe, which outlives this call; PassersBy hands over a loop variable
// that is gone by then.
Template<> TemplateOf(GuestRecipe recipe, const Look& look) {
    return {std::string(look.name), [recipe, look](Object& root) { recipe(root, look); }};
}

/// The grown-ups, who come alone and leave their luggage at home.
template <class Guest>
std::vector<Template<Guest>> PassersBy(GuestRecipe recipe) {
    std::vector<Template<Guest>> templates;
    // A copy, so that taking the luggage away leaves GuestLooks() as it was.
    for (Look look : GuestLooks()) {
        look.luggage = Luggage::None;
        if (!IsBabyType(look.type)) templates.emplace_back(TemplateOf(recipe, look));
    }
    return templates;
}

// The number of staff so far picks the start: from an empty list they get points 0, 2, 4 and so
// on. So n staff need at least 2n - 1 points, and at() throws if there are fewer.
void AddStaff(Object& root, StaffManager::Setup& staff) {
    for (const Look& look : StaffLooks()) {
        // Apart, so that they do not walk their round in step, and with no way to its start behind the desk.
        const Object& start = *staff.lobbyPatrolPoints.at(2 * staff.staffs.size());
        Object& member = root.AddChild(std::string(look.name), start.Position());
        const Figure& figure = Figure::AddTo(member, look, STAFF_SPEED);
        staff.staffs.emplace_back(member.Add<StaffPatroller>({.agent = figure.Agent(), .animator = figure.Animator()}));
    }
}

}

// The patrol points in parts.staff have to be there before this call. Room guests are appended to
// their list, while the lists of passers-by are replaced.
void BuildPeople(Object& root, SceneParts& parts) {
    for (const Look& look : GuestLooks())
        parts.guests.roomGuestPrefabs.push_back({look.type, TemplateOf(HotelGuestRecipe, look)});
    parts.guests.restroomGuestPrefabs = PassersBy<RestroomGuest>(RestroomGuestRecipe);
    parts.guests.vendingMachinePrefabs = PassersBy<VendingmachineGuest>(VendingGuestRecipe);
    parts.guests.reactionManager = AddReactions(root);
    AddStaff(root, parts.staff);
}

std::vector<Template<ElevatorGuest>> ElevatorGuestTemplates() { return PassersBy<ElevatorGuest>(ElevatorGuestRecipe); }

}
