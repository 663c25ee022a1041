/*
 * Makes a purchase in three stages: list what can be bought, choose one wish, and buy it in the
 * shop or at its spot on the floor. The tutorial step takes part in the choice, both by asking for
 * one offer and by holding back those that belong to later steps. Success is judged by the money
 * going down and the popups closing.
 */
#include "drive/autoplay/Shopping.h"

#include <algorithm>

#include "drive/Walking.h"
#include "drive/autoplay/Facility.h"
#include "drive/autoplay/Habits.h"
#include "hotel/rooms/Room.h"
#include "hotel/rooms/RoomManager.h"
#include "interface/popups/expand/PopupBehaviour_ExpandRoom.h"
#include "interface/popups/shop/PopupBehaviour_HotelShop.h"
#include "interface/popups/shop/Unit_UpgradeRoom.h"
#include "platform/core/Format.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/facades/Facade_Inventory.h"
#include "state/scene/TriggerInteractionForwarder.h"
#include "state/settings/GlobalGameSettings.h"
#include "state/tutorial/EFirstTutorialType.h"

namespace Orvanstead::Drive {
namespace {

using Settings = GlobalGameSettings;
using Step = EFirstTutorialType;

struct Offer {
    /// A label that only its card has.
    std::string label;
    Money cost;
    std::string_view tab;
    /// The step of the tutorial that asks for it, before which it is not bought.
    std::optional<Step> lesson;
    /// Where the tutorial's floor line leads the buyer. Without one, it is bought in the shop.
    Ref<TriggerInteractionForwarder> zone = {};
};

// An unlocked room offers its next level at its current level times the root price, so level 3
// costs three times that price. A locked room offers its expansion instead, once the user level is
// high enough. No offer comes from a room that is unavailable or at the top level.
std::optional<Offer> OfferFor(const Room& room) {
    const int id = room.ID();
    Offer offer{ToText(id), room.Level() * RoomManager::ROOM_UPGRADE_ROOT_PRICE, "_btnLeftRoom", {}};
    if (room.State() != ERoomState::Locked) {
        return room.IsAvailable() && room.Level() < Settings::MAX_ROOM_LEVEL ? std::optional(offer) : std::nullopt;
    }
    if (Facade_GameProgress::UserLevel() < Settings::GetRoomUnlockConditionLevel(id)) return {};
    offer.cost = Settings::GetRoomExpandPrice(id);
    if (id == Settings::RESTROOM_ROOM_ID) offer.lesson = Step::ExpandRoomUntilRestroomConstraintRoomNumber;
    return offer;
}

std::vector<Offer> Offers() {
    // Matched to Facility::All by position, so the order must agree, and a further facility needs
    // an entry here.
    constexpr std::optional<Step> LESSONS[] = {Step::ExpandVendingMachine, Step::ExpandRestroom, {}};
    std::vector<Offer> offers;
    for (const Ref<Room>& room : GuestRooms()) {
        if (const auto offer = OfferFor(*room)) offers.push_back(*offer);
    }
    const std::vector<Facility> facilities = Facility::All();
    for (std::size_t i = 0; i < facilities.size(); ++i) {
        const Facility& facility = facilities[i];
        if (facility.isBought) continue;
        // A facility without a lesson gets no zone, which sends BuySomething to the shop.
        const auto zone = LESSONS[i] ? facility.signs.expandTrigger : nullptr;
        offers.push_back({facility.cardTitle, facility.cost, "_btnLeftFacility", LESSONS[i], zone});
    }
    return offers;
}

std::optional<Offer> NextWish() {
    const auto step = static_cast<Step>(Facade_GameProgress::FirstTutorialState());
    std::vector<Offer> offers = Offers();
    // The offer that the tutorial asks for wins even when others are cheaper.
    if (const auto asked = std::ranges::find(offers, step, &Offer::lesson); asked != offers.end()) return *asked;

    // Relies on the enumeration being in tutorial order. An empty lesson compares as less than any
    // step, so offers without one stay in the list.
    if (step != Step::Done) std::erase_if(offers, [step](const Offer& offer) { return offer.lesson > step; });
    return offers.empty() ? std::nullopt : std::optional(std::ranges::min(offers, {}, &Offer::cost));
}

Ref<Object> Shop() { return ShownPopup<PopupBehaviour_HotelShop>(); }
Ref<Object> ZoneCard() { return ShownPopup<PopupBehaviour_ExpandRoom>(); }

Object& CardOf(const Offer& offer) {
    for (const Ref<Unit_UpgradeRoom>& card : Shop()->GetAllInChildren<Unit_UpgradeRoom>()) {
        if (Sight::HasLabel(card->GetObject(), offer.label)) return card->GetObject();
    }
    throw Failure("the shop has no card for " + offer.label);
}

void BuyInShop(Driver& driver, const Offer& offer) {
    driver.Press("BTN_Shop");
    Await(driver, "the shop", Shop);
    PressWhenReady(driver, *Shop(), offer.tab);
    // The card is looked up after the tab has been pressed, not before.
    PressWhenReady(driver, CardOf(offer), "BTN_Purchase");
}

void BuyInZone(Driver& driver, const Offer& offer) {
    // There is no button for this popup: arriving at the zone is what should bring up the card.
    WalkTo(driver, offer.zone->GetObject().Position());
    Await(driver, "the card of " + offer.label, ZoneCard);
    PressWhenReady(driver, *ZoneCard(), "BTN_Purchase");
}

}

bool BuySomething(Driver& driver, Tally& tally) {
    const std::optional<Offer> wish = NextWish();
    const Money money = Facade_Inventory::Money();
    // Having exactly the cost is enough. When the wish is too dear, no other offer is tried, so
    // the money is saved for it.
    if (!wish || money < wish->cost) return false;

    wish->zone ? BuyInZone(driver, *wish) : BuyInShop(driver, *wish);
    // Compared with the amount from before the purchase, which is why that was read first.
    Expect(driver, "the purchase of " + wish->label, [money] { return Facade_Inventory::Money() < money; });
    Expect(driver, "the card to close", [] { return !Shop() && !ZoneCard(); });
    ++tally.purchases;
    return true;
}

}
