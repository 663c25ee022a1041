/*
 * Keeps the facilities running by filling empty cells, emptying cash boxes and getting rid of a
 * carried stack. Refill and CollectIncome each stop after the first facility that needs them, so
 * the caller repeats them for more. Each action is followed by a wait for the game state to show
 * its effect.
 */
#include "drive/autoplay/Supplying.h"

#include "drive/Aiming.h"
#include "drive/autoplay/Facility.h"
#include "drive/autoplay/Habits.h"
#include "hotel/amenities/CanCells.h"
#include "hotel/amenities/StorageRoomManager.h"
#include "platform/core/Format.h"
#include "player/PlayerUnit.h"
#include "player/interaction/InteractableTouchable.h"
#include "player/interaction/InteractableTrashCan.h"

namespace Orvanstead::Drive {
namespace {

Ref<Object> ShelfOf(EPickupItemType supply) {
    const std::string name =
        supply == EPickupItemType::ToiletPaper ? "PaperShelf" : Format("CanShelf{0}", CellOfCan(supply) + 1);
    for (const Ref<InteractableTouchable>& thing : World::FindAll<InteractableTouchable>()) {
        if (thing->GetObject().Name() == name) return thing->GetObject();
    }
    throw Failure("the storage room has no " + name);
}

}

bool Supplying::Refill() {
    for (const Facility& facility : Facility::Bought()) {
        for (std::size_t i = 0; i < facility.cells.size(); ++i) {
            const auto isStocked = [&] { return facility.info->CellAvailableCnts[i] > 0; };
            if (isStocked()) continue;
            // The stack must be in hand before the cell is used, and Fetch returns once it is.
            Fetch(facility.cells[i].supply);
            Use(_driver, facility.cells[i].target);
            Expect(_driver, facility.cardTitle + " to be refilled", isStocked);
            ++_tally.refills;
            return true;
        }
    }
    return false;
}

bool Supplying::CollectIncome(Money worthTheWalk) {
    for (const Facility& facility : Facility::Bought()) {
        const Money income = facility.info->Income;
        if (income < worthTheWalk) continue;
        Use(_driver, facility.signs.getIncomeTouchable->GetObject());
        // Any drop below the remembered income will do. The threshold should therefore be above
        // zero, or an empty box would be chosen whose income has nowhere to fall.
        Expect(_driver, "the income of " + facility.cardTitle, [&] { return facility.info->Income < income; });
        return true;
    }
    return false;
}

void Supplying::EmptyHands() {
    if (!PlayerUnit::IsCurrentCarrying()) return;
    // With no trash can in the world, at(0) throws.
    Use(_driver, World::FindAll<InteractableTrashCan>().at(0)->GetObject());
    Expect(_driver, "the trash can to take the stack", [] { return !PlayerUnit::IsCurrentCarrying(); });
}

void Supplying::Fetch(EPickupItemType supply) {
    const Ref<Object> shelf = ShelfOf(supply);
    Use(_driver, shelf);
    Expect(_driver, "a stack from " + shelf->Name(),
           [supply] { return StorageRoomManager::CarriedItemType() == supply; });
}

}
