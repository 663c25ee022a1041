#pragma once

#include <memory>

#include "foundation/behaviours/BehaviourBase.h"
#include "platform/core/Money.h"
#include "state/Boxed.h"
#include "state/ECompleteNotice.h"
#include "state/EMiniNotice.h"
#include "state/scene/ECleaningTool.h"

namespace Platform {
class RectTransform;
}

namespace Velk::VirtualWorld {
class PanelJoypad;
}

namespace Orvanstead {

class CleaningToolManager;
class ControlView;
class ElevatorManager;
class ElevatorWallPosition;
class GlobalGameSettings;
class GuestManager;
class Hotel;
class HotelEnvironmentSwitcher;
class HotelTrashManager;
class InteractableTeleportable;
class InteractableTouchable;
class InteractableTrashCan;
class LobbyView;
class OnboardingView;
class PaymentManager;
class PlayerUnit;
class RoomManager;
class StaffManager;
class StorageRoomManager;
class TutorialManager;

/// The root of the game scene. It starts and releases the managers and views, and is how they reach each other.
class Main : public BehaviourBase {
public:
    static constexpr float NEW_DAY_ENERYGAIN_DELAY = 1;

    /// A step whose reference is missing is skipped. The room manager needs the guest manager and the storage room
    /// beside it, and the staff need the elevator wall.
    struct Setup {
        Ref<Orvanstead::Hotel> hotel;
        Ref<HotelEnvironmentSwitcher> hotelEnvironmentSwitcher;
        /// The game's is `std::make_shared<GlobalGameSettings>(GameTuning::Load())`.
        std::shared_ptr<GlobalGameSettings> gameSettings;
        Ref<Orvanstead::RoomManager> roomManager;
        Ref<Orvanstead::GuestManager> guestManager;
        Ref<Orvanstead::PaymentManager> paymentManager;
        Ref<StaffManager> staffManager;
        Ref<ElevatorManager> elevatorManager;
        Ref<CleaningToolManager> cleaningToolManager;
        Ref<HotelTrashManager> hotelTrashManager;
        Ref<Orvanstead::StorageRoomManager> storageRoomManager;
        Ref<Orvanstead::TutorialManager> tutorialManager;
        Ref<Orvanstead::ControlView> controlView;
        Ref<LobbyView> lobbyView;
        Ref<OnboardingView> onboardingView;
        /// Fills the screen: points in the world are mapped onto it for the counters' fly-in.
        Ref<RectTransform> mainRect;
        Ref<InteractableTeleportable> interactableCounter;
        Ref<InteractableTouchable> interactableComputer;
        Ref<InteractableTrashCan> interactableTrashCan;
        Ref<Orvanstead::PlayerUnit> playerUnit;
        Ref<Object> lobbyCenterPos;
        Ref<ElevatorWallPosition> elevatorWallPosition;
    };

    explicit Main(Setup setup) : _setup(std::move(setup)) {}

    /// False until the game scene has started.
    static Ref<Main> Instance() { return _instance; }

    Ref<Orvanstead::Hotel> Hotel() const { return _setup.hotel; }
    Ref<RectTransform> MainRect() const { return _setup.mainRect; }
    Ref<Orvanstead::RoomManager> RoomManager() const { return _setup.roomManager; }
    Ref<Orvanstead::PaymentManager> PaymentManager() const { return _setup.paymentManager; }
    Ref<Orvanstead::GuestManager> GuestManager() const { return _setup.guestManager; }
    Ref<Orvanstead::StorageRoomManager> StorageRoomManager() const { return _setup.storageRoomManager; }
    /// False after `Release`.
    Ref<Orvanstead::TutorialManager> TutorialManager() const { return _setup.tutorialManager; }
    Ref<Orvanstead::ControlView> ControlView() const { return _setup.controlView; }
    Ref<InteractableTeleportable> InteractableCounter() const { return _setup.interactableCounter; }
    Ref<Orvanstead::PlayerUnit> PlayerUnit() const { return _setup.playerUnit; }
    bool IsInitialized() const { return _isInitialized; }

    /// A notice that meets a showing one of its kind of popup is not shown.
    void ShowMiniNoticePopup(EMiniNotice type, Boxed info = {});
    void ShowCompleteNoticePopup(ECompleteNotice type, Boxed info = {});

    /// Drops whatever listens to the desk counter, and has it switch the top bar again.
    void RegisterCounterEvent();
    /// The desk has no page of its own at present, so these two do nothing.
    void ShowFrontDeskPagePopup() {}
    void HideFrontDeskPagePopup() {}
    /// The top bar.
    void SetGNBOn();
    void SetGNBOff();

    /// Guests, elevator riders and lobby trash.
    void SetSpawningEnabled(bool isEnabled);
    void SetCleaningTool(ECleaningTool tool, const Ref<Object>& trashPos);
    void StopCleaningTool(const Action<>& onComplete = {});

    /// Each refuses with a toast, or takes the money once the work is done. `btnPos` is where the coins fly to.
    void ExpandRoom(int roomID, Money price, Vec3 btnPos);
    void UpgradeRoom(int roomID, Money price, int targetLevel, Vec3 btnPos);

    void SetPlayerTeleportLobby();
    void SetPlayerTeleportRoom(int roomID);

    /// At the end of a day, ahead of the scene's reload.
    void Release();

private:
    void OnStart() override;
    Routine Start();
    Routine InitManagers(Ref<PanelJoypad> joyPad);
    Routine InitRooms();
    void InitViews();
    void GreetNewDay();

    void OnTouchTrashCan(Vec3 point);
    void UpdateElevatorPos(Vec3 point);
    void OnLevelUp(int level);

    void ShowShopPopup(Vec3 point);
    void ExpandRestroom(int restroomID, Money price, Vec3 btnPos);
    void ExpandVendingmachine(int vendingMachineID, Money price, Vec3 btnPos);
    Action<> PurchaseOnCompletion(Money price, ECompleteNotice type, Boxed info, Vec3 btnPos);
    void PurchaseFacility(Money price, ECompleteNotice type, const Boxed& info, Vec3 btnPos);

    static inline Ref<Main> _instance;

    Setup _setup;
    bool _isInitialized = false;
    RoutineHandle _upgradeCoroutine;
};

}
