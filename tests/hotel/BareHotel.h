#pragma once

#include "hotel/amenities/InteractableVendingmachine.h"
#include "hotel/amenities/RestroomObject.h"
#include "hotel/amenities/StorageRoomManager.h"
#include "hotel/desk/PaymentManager.h"
#include "hotel/elevator/ElevatorManager.h"
#include "hotel/guests/GuestManager.h"
#include "hotel/lobby/HotelTrashManager.h"
#include "hotel/rooms/Room.h"
#include "hotel/rooms/RoomManager.h"
#include "state/Main.h"
#include "support/InterfaceTest.h"
#include "support/LogCapture.h"

namespace Orvanstead {

/// The game's own behaviours on one open floor, with nothing to look at. A test may change the stored game through the
/// facades before it calls `Open`. Any error in the log fails it.
class BareHotel : public InterfaceTest {
protected:
    using Progress = Facade_GameProgress;

    static constexpr int LOBBY_TRASH_PLACES = 4;

    BareHotel();
    void TearDown() override;

    /// Builds the scene and waits for its start.
    void Open();
    /// Lets go of everything, as the end of a day does, and takes the scene away.
    void Close();

    static RoomManager& Rooms() { return *Main::Instance()->RoomManager(); }
    static GuestManager& Guests() { return *Main::Instance()->GuestManager(); }
    static PaymentManager& Payment() { return *Main::Instance()->PaymentManager(); }
    static StorageRoomManager& Storage() { return *Main::Instance()->StorageRoomManager(); }
    static void Expand(int roomID) { Main::Instance()->StartCoroutine(Rooms().ExpandRoom(roomID)); }

    template <class T>
    std::vector<Ref<T>> All() const {
        return _scene->GetAllInChildren<T>();
    }
    template <class T>
    Ref<T> First() const {
        return _scene->GetInChildren<T>();
    }

private:
    Testing::LogCapture _log;
    Ref<Object> _scene;
};

}
