/*
 * Greets the player and opens the payment popup in its room number mode. A number that passes the
 * check assigns the room, marks it at the counter, shows the key and moves the guest on to
 * PayingState.
 */
#include "hotel/guests/states/RequestingRoomState.h"

#include "hotel/desk/PaymentManager.h"
#include "hotel/guests/states/PayingState.h"
#include "hotel/rooms/RoomManager.h"
#include "platform/core/Log.h"
#include "state/Main.h"

namespace Orvanstead {

namespace {

void TakeRoom(const Ref<HotelGuest>& guest, float roomNumber) {
    if (!guest) {
        Log::Error("RequestingRoomState - 게스트가 없습니다");
        return;
    }
    RoomManager& rooms = *Main::Instance()->RoomManager();
    // The popup reports every entry as a floating-point number, so 204.0 becomes room 204.
    const auto room = rooms.AssignSpecificRoom(static_cast<int>(roomNumber));
    // PayingState ends this mark when it books the room.
    rooms.SetCounterRoomAsigning(room, true);
    rooms.SetRoomkey(true);
    guest->ChangeState<PayingState>(room);
}

}

void RequestingRoomState::OnEnter(HotelGuest& guest) {
    guest.PlayVoiceHello();
    const auto rooms = Main::Instance()->RoomManager();
    // Room numbers are checked through the card validator; there is no cash or quit handler here.
    Main::Instance()->PaymentManager()->ProcessPayment({
        .guestCnt = guest.TotalGuestCnt(),
        .isShortStay = guest.IsShortStay(),
        .guest = guest,
        .type = ECounterType::RoomNumber,
        .onSuccess = [asker = Ref(&guest)](float roomNumber, Vec3) { TakeRoom(asker, roomNumber); },
        .validationCardFunc = [rooms](float roomNumber) { return rooms->IsRoomAssignable(roomNumber); },
    });
}

}
