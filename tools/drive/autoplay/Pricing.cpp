/*
 * Raises one price per call. It gathers the price tags of unlocked rooms and bought facilities,
 * drops those without room for a whole step, and opens the one whose price is the smallest share
 * of its limit. The plus button is then pressed as often as steps, energy and the cap allow, and
 * the price is confirmed.
 */
#include "drive/autoplay/Pricing.h"

#include <algorithm>

#include "drive/Aiming.h"
#include "drive/autoplay/Facility.h"
#include "drive/autoplay/Habits.h"
#include "hotel/rooms/GuestRoomDoor.h"
#include "hotel/rooms/Room.h"
#include "interface/popups/price/PopupBehaviour_UpgradeRoomPrice.h"
#include "player/interaction/InteractableTouchable.h"
#include "state/facades/Facade_Inventory.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead::Drive {
namespace {

/// A press of the plus button, which costs one energy.
constexpr double PRICE_STEP = GlobalGameSettings::UPGRADE_ROOM_PRICE_1ENERGY_PER_DOLLAR;
constexpr int MOST_STEPS = 10;

struct Tag {
    Ref<InteractableTouchable> touchable;
    Money limit;
    std::function<Money()> price;

    // The cast drops a started step: if a step were 1 dollar, a limit of 50 and a price of 47.5
    // would leave 2.
    int StepsLeft() const { return static_cast<int>((limit - price()).ToReal() / PRICE_STEP); }
    double Fullness() const { return price().ToReal() / limit.ToReal(); }
};

std::vector<Tag> RaisableTags() {
    std::vector<Tag> tags;
    for (const Ref<Room>& room : GuestRooms()) {
        if (room->State() == ERoomState::Locked) continue;
        // The closure holds its own reference to the room, so the tag reads the current price even
        // after this loop has ended.
        tags.push_back({room->GetObject().GetInChildren<GuestRoomDoor>(Search::IncludeInactive)->Parts().PriceTag,
                        GlobalGameSettings::GetRoomMaxPrice(room->Level()), [room] { return room->Price(); }});
    }
    for (const Facility& facility : Facility::Bought()) {
        tags.push_back(
            {facility.signs.priceTagTouchable, facility.highestPrice, [info = facility.info] { return info->Price; }});
    }
    // Whoever is left can take at least one step, so RaiseAPrice can count on a higher price
    // afterwards.
    std::erase_if(tags, [](const Tag& tag) { return tag.StepsLeft() <= 0; });
    return tags;
}

Ref<Object> PricePopup() { return ShownPopup<PopupBehaviour_UpgradeRoomPrice>(); }

}

bool RaiseAPrice(Driver& driver) {
    if (Facade_Inventory::Energy() <= 0) return false;
    const std::vector<Tag> tags = RaisableTags();
    if (tags.empty()) return false;

    const Tag tag = std::ranges::min(tags, {}, &Tag::Fullness);
    const Money oldPrice = tag.price();
    Use(driver, tag.touchable->GetObject());
    Await(driver, "the price popup", PricePopup);
    // The count is fixed before the first press. With 14 steps left, 6 energy and the cap of 10,
    // the button is pressed 6 times.
    for (int steps = std::min({tag.StepsLeft(), Facade_Inventory::Energy(), MOST_STEPS}); steps > 0; --steps) {
        PressWhenReady(driver, *PricePopup(), "BTN_PricePlus");
    }
    PressWhenReady(driver, *PricePopup(), "BTN_SetPrice");
    Expect(driver, "the new price", [&] { return tag.price() > oldPrice && !PricePopup(); });
    return true;
}

}
