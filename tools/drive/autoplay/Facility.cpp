/*
 * Brings vending machines and the restroom into one common shape, so that callers can price, buy
 * and refill them alike. The list is built anew from the hotel and the saved progress at each
 * call, so `isBought` holds for the moment of the call and does not follow a later purchase.
 */
#include "drive/autoplay/Facility.h"

#include "drive/autoplay/Habits.h"
#include "hotel/amenities/CanCells.h"
#include "hotel/amenities/InteractableVendingmachine.h"
#include "hotel/amenities/RestroomCell.h"
#include "hotel/amenities/RestroomObject.h"
#include "hotel/amenities/StorageRoomManager.h"
#include "hotel/rooms/RoomManager.h"
#include "platform/core/Format.h"
#include "player/interaction/InteractableTouchable.h"
#include "state/Main.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead::Drive {
namespace {

using Progress = Facade_GameProgress;
using Settings = GlobalGameSettings;

// Machines count as bought in the order of their ids: if the highest bought is 1, machine 1 is
// bought and machine 2 is not. The cost grows with the id too, so machine 2 costs twice the root
// price.
Facility Machine(int id) {
    const Ref<InteractableVendingmachine> machine = TheHotel().StorageRoomManager()->FindVendingMachine(id);
    if (!machine) throw Failure(Format("there is no vending machine {0}", id));
    std::vector<Facility::Cell> cells;
    // The cells differ in the can they take, but share the machine itself as their target.
    for (int i = 0; i < AmenityInfo::CELL_CNT; ++i) cells.push_back({CanOfCell(i), machine->GetObject()});
    return {.cardTitle = Format("Vending Machine. {0:D2}", id),
            .cost = id * RoomManager::VENDING_MACHINE_EXPAND_ROOT_PRICE,
            .isBought = Progress::MaxVendingMachineID() >= id,
            .highestPrice = RoomManager::VENDING_MACHINE_MAX_INCOME,
            .info = Progress::GetVendingMachineInfo(id),
            .signs = machine->Parts(),
            .cells = cells};
}

Facility Restroom(const RestroomObject& restroom) {
    std::vector<Facility::Cell> cells;
    for (int i = 0; i < AmenityInfo::CELL_CNT; ++i) {
        // Each cell needs a touchable among its children; an inactive one counts as well.
        const auto door =
            restroom.GetCell(i)->GetObject().GetInChildren<InteractableTouchable>(Search::IncludeInactive);
        cells.push_back({EPickupItemType::ToiletPaper, door->GetObject()});
    }
    return {.cardTitle = "Restroom",
            .cost = RoomManager::RESTROOM_EXPAND_ROOT_PRICE,
            .isBought = Progress::MaxRestroomID() >= Settings::RESTROOM_ID,
            .highestPrice = RoomManager::RESTROOM_MAX_INCOME,
            .info = Progress::GetRestroomInfo(Settings::RESTROOM_ID),
            .signs = restroom.Parts(),
            .cells = cells};
}

}

std::vector<Facility> Facility::All() {
    const Ref<RestroomObject> restroom = TheHotel().RoomManager()->RestroomObject();
    // Without a restroom the lounge machine is left out too, so `Machine` is not asked for it and
    // cannot throw over it.
    if (!restroom) return {Machine(Settings::LOBBY_VENDING_MACHINE_ID)};
    return {Machine(Settings::LOBBY_VENDING_MACHINE_ID), Restroom(*restroom),
            Machine(Settings::LOUNGE_VENDING_MACHINE_ID)};
}

std::vector<Facility> Facility::Bought() {
    // Builds the whole list first, so a listed machine that is missing throws here even if it was
    // not bought.
    std::vector<Facility> facilities = All();
    std::erase_if(facilities, [](const Facility& facility) { return !facility.isBought; });
    return facilities;
}

}
