#include "drive/autoplay/Shopping.h"

#include <algorithm>

#include "drive/autoplay/Facility.h"
#include "drive/autoplay/Habits.h"
#include "hotel/rooms/Room.h"
#include "hotel/rooms/RoomManager.h"
#include "interface/popups/shop/PopupBehaviour_HotelShop.h"
#include "interface/popups/shop/Unit_UpgradeRoom.h"
#include "platform/core/Format.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/facades/Facade_Inventory.h"
#include "state/settings/GlobalGameSettings.h"
#include "state/tutorial/EFirstTutorialType.h"

namespace Orvanstead::Drive {
namespace {

using Settings = GlobalGameSettings;
using Step = EFirstTutorialType;

struct Offer {
    /// A label that only its card has.
    std::string label;
    float cost = 0;
    std::string_view tab;
    /// The step of the tutorial that asks for it, before which it is not bought.
    std::optional<Step> lesson;
};

std::optional<Offer> OfferFor(const Room& room) {
    const int id = room.ID();
    Offer offer{ToText(id), RoomManager::ROOM_UPGRADE_ROOT_PRICE * static_cast<float>(room.Level()), "_btnLeftRoom", {}};
    if (room.State() != ERoomState::Locked) {
        return room.IsAvailable() && room.Level() < Settings::MAX_ROOM_LEVEL ? std::optional(offer) : std::nullopt;
    }
    if (Facade_GameProgress::UserLevel() < Settings::GetRoomUnlockConditionLevel(id)) return {};
    offer.cost = Settings::GetRoomExpandPrice(id);
    if (id == Settings::RESTROOM_ROOM_ID) offer.lesson = Step::ExpandRoomUntilRestroomConstraintRoomNumber;
    return offer;
}

std::vector<Offer> Offers() {
    constexpr std::optional<Step> LESSONS[] = {Step::ExpandVendingMachine, Step::ExpandRestroom, {}};
    std::vector<Offer> offers;
    for (const Ref<Room>& room : GuestRooms()) {
        if (const auto offer = OfferFor(*room)) offers.push_back(*offer);
    }
    const std::vector<Facility> facilities = Facility::All();
    for (std::size_t i = 0; i < facilities.size(); ++i) {
        const Facility& facility = facilities[i];
        if (!facility.isBought) offers.push_back({facility.cardTitle, facility.cost, "_btnLeftFacility", LESSONS[i]});
    }
    return offers;
}

std::optional<Offer> NextWish() {
    const auto step = static_cast<Step>(Facade_GameProgress::FirstTutorialState());
    std::vector<Offer> offers = Offers();
    if (const auto asked = std::ranges::find(offers, step, &Offer::lesson); asked != offers.end()) return *asked;

    if (step != Step::Done) std::erase_if(offers, [step](const Offer& offer) { return offer.lesson > step; });
    return offers.empty() ? std::nullopt : std::optional(std::ranges::min(offers, {}, &Offer::cost));
}

Ref<Object> Shop() { return ShownPopup<PopupBehaviour_HotelShop>(); }

Object& CardOf(const Offer& offer) {
    for (const Ref<Unit_UpgradeRoom>& card : Shop()->GetAllInChildren<Unit_UpgradeRoom>()) {
        if (Sight::HasLabel(card->GetObject(), offer.label)) return card->GetObject();
    }
    throw Failure("the shop has no card for " + offer.label);
}

}

bool BuySomething(Driver& driver, Tally& tally) {
    const std::optional<Offer> wish = NextWish();
    const float money = Facade_Inventory::Money();
    if (!wish || money < wish->cost) return false;

    driver.Press("BTN_Shop");
    Expect(driver, "the shop", [] { return static_cast<bool>(Shop()); });
    PressWhenReady(driver, *Shop(), wish->tab);
    PressWhenReady(driver, CardOf(*wish), "BTN_Purchase");
    Expect(driver, "the purchase of " + wish->label, [money] { return Facade_Inventory::Money() < money && !Shop(); });
    ++tally.purchases;
    return true;
}

}
