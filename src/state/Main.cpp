/*
 * Brings the hotel scene up, wires its parts together and takes it down again. `OnStart` launches
 * `Start`, which waits for the loader, hooks the desk counter, sets up the managers and then the
 * views, greets a new day and marks the scene initialized. Callbacks registered on the way lead
 * touches, level-ups and elevator moves back into this class. `Release` takes its listeners off
 * before it releases the player, most managers and the views. The remaining methods hand a request
 * on to whichever parts are present.
 */
#include "state/Main.h"

#include "foundation/audio/AudioUtil.h"
#include "foundation/logging/LogClassPrinter.h"
#include "foundation/waits/CoroutineUtil.h"
#include "hotel/amenities/StorageRoomManager.h"
#include "hotel/desk/PaymentManager.h"
#include "hotel/elevator/ElevatorManager.h"
#include "hotel/elevator/ElevatorWallPosition.h"
#include "hotel/guests/GuestManager.h"
#include "hotel/lobby/HotelTrashManager.h"
#include "hotel/lobby/StaffManager.h"
#include "hotel/rooms/Room.h"
#include "hotel/rooms/RoomManager.h"
#include "interface/hud/ControlView.h"
#include "interface/hud/LobbyView.h"
#include "interface/hud/OnboardingView.h"
#include "interface/overlays/SimpleLoading.h"
#include "platform/render/Graphics.h"
#include "player/PlayerUnit.h"
#include "player/interaction/InteractableTeleportable.h"
#include "player/interaction/InteractableTouchable.h"
#include "player/interaction/InteractableTrashCan.h"
#include "state/ProgramLoader.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/popups/PopupManager.h"
#include "state/scene/CleaningToolManager.h"
#include "state/scene/HotelEnvironmentSwitcher.h"
#include "state/settings/GlobalGameSettings.h"
#include "state/tutorial/TutorialManager.h"

namespace Orvanstead {
namespace {

// In minutes, to compare with `GameMinute`: a close hour of 22 would give 1320.
constexpr int CLOSING_MINUTE = GlobalGameSettings::HotelCloseHour * 60;
constexpr float MUSIC_VOLUME = 0.5F;

void LogEnd(std::string_view function) {
    static const LogClassPrinter logPrinter("Main", "#F0F1F2");
    logPrinter.Log(function, "End");
}

/// In the order given.
void ReleaseEach(const auto&... parts) { ((parts ? parts->Release() : void()), ...); }

}

void Main::OnStart() { StartCoroutine(Start()); }

Routine Main::Start() {
    // Set before the first wait, so `Instance` already answers while the scene is loading;
    // `IsInitialized` tells when the start is finished. An instance that is still held is not
    // replaced.
    if (!_instance) _instance = this;
    co_await ProgramLoader::Co_Loading();
    // This clears both counter events, so it must come before the managers: the payment manager is
    // given the counter in its `Init`, and a listener added there would be lost if the order were
    // reversed.
    RegisterCounterEvent();
    co_await InitManagers(_setup.controlView ? _setup.controlView->JoyPad() : nullptr);
    InitViews();
    Graphics::RequestRehearsal();
    SimpleLoading::HideFullOfScreen();

    // On a new day the one-second wait also holds back the music and `_isInitialized` below.
    if (Facade_GameProgress::IsNewDay()) {
        co_await CoroutineUtil::WaitForSeconds(NEW_DAY_ENERYGAIN_DELAY);
        GreetNewDay();
    }
    AudioUtil::PlayBGM(AudioUtil::EBGMType::BGM_Hotel, MUSIC_VOLUME);
    LogEnd("Main - Start");
    _isInitialized = true;
}

Routine Main::InitManagers(Ref<PanelJoypad> joyPad) {
    const Setup& scene = _setup;
    // The closing minute itself counts as closed. Spawning is switched off before the managers
    // start, so that a scene loaded after hours does not begin with it on.
    if (Facade_GameProgress::GameMinute() >= CLOSING_MINUTE) SetSpawningEnabled(false);
    if (scene.gameSettings) scene.gameSettings->Init();
    // The player goes ahead of the tutorial, the storage room, the cleaning tools and the
    // environment, which are all handed it.
    if (scene.playerUnit) scene.playerUnit->Init(joyPad);
    if (scene.tutorialManager) scene.tutorialManager->Init(scene.playerUnit, Facade_GameProgress::FirstTutorialState());
    if (scene.paymentManager) scene.paymentManager->Init(scene.interactableCounter);
    // The guest manager's `Init` comes after this wait, yet `InitRooms` already asks it for its
    // `PositionManager`. That object therefore has to be available before the guest manager is
    // initialized.
    co_await InitRooms();

    if (scene.storageRoomManager) scene.storageRoomManager->Init(scene.playerUnit);
    if (scene.guestManager)
        scene.guestManager->Init(scene.roomManager, scene.tutorialManager, scene.storageRoomManager);
    if (scene.staffManager) scene.staffManager->Init(scene.elevatorWallPosition->StaffPatrollerPos());
    if (scene.cleaningToolManager) scene.cleaningToolManager->Init(scene.playerUnit);
    if (scene.hotelTrashManager) scene.hotelTrashManager->Init();
    if (scene.hotelEnvironmentSwitcher) {
        co_await scene.hotelEnvironmentSwitcher->Init(scene.roomManager, scene.playerUnit);
    } else {
        // Without a switcher one frame still passes before the views are set up.
        co_await NextFrame{};
    }
    LogEnd("Main - InitManagers");
}

/// Without a room manager this is no routine, which waits one frame.
Routine Main::InitRooms() {
    if (!_setup.roomManager) return {};
    // The callbacks are the rooms' way back: elevator moves and trash can touches come to this
    // class, while vending machine touches go straight to the storage room manager.
    return _setup.roomManager->Init(_setup.paymentManager, _setup.elevatorManager,
                                    _setup.guestManager->PositionManager(), _setup.elevatorWallPosition,
                                    {this, &Main::UpdateElevatorPos}, {this, &Main::OnTouchTrashCan},
                                    {_setup.storageRoomManager, &StorageRoomManager::OnVendingMachineTouched});
}

void Main::InitViews() {
    if (_setup.interactableComputer) _setup.interactableComputer->OnTouch.Add(this, &Main::ShowShopPopup);
    if (_setup.interactableTrashCan) _setup.interactableTrashCan->OnTouch.Add(this, &Main::OnTouchTrashCan);
    // The event belongs to the facade and not to an object in `_setup`, so `Release` has to take
    // this listener off by itself.
    Facade_GameProgress::OnLevelUp.Add(this, &Main::OnLevelUp);
    if (_setup.controlView) _setup.controlView->Init(_setup.playerUnit);
    if (_setup.lobbyView) _setup.lobbyView->Init({this, &Main::ShowShopPopup});
    if (_setup.onboardingView) {
        _setup.onboardingView->Init(Facade_GameProgress::FirstTutorialState(), _setup.tutorialManager);
    }
    LogEnd("Main - InitViews");
}

void Main::GreetNewDay() {
    ShowMiniNoticePopup(EMiniNotice::NewDay);
    if (_setup.lobbyView) _setup.lobbyView->GetNewDayEnergy();
    // Keeps a later start on the same day from greeting again and giving the energy twice.
    Facade_GameProgress::SetIsNewDay(false);
    AudioUtil::PlaySFX(AudioUtil::ESFXType::New_Day);
}

void Main::Release() {
    AudioUtil::StopAllBGM();
    // The exchange empties the field before anything is released, so `TutorialManager` already
    // returns null while the other parts shut down. The temporary holds the reference until the
    // call ends.
    ReleaseEach(_setup.gameSettings, std::exchange(_setup.tutorialManager, {}));
    if (_setup.interactableComputer) _setup.interactableComputer->OnTouch.RemoveAll(this);
    if (_setup.interactableCounter) {
        _setup.interactableCounter->OnStartInteraction.RemoveAll(this);
        _setup.interactableCounter->OnExitInteraction.RemoveAll(this);
    }
    if (_setup.interactableTrashCan) _setup.interactableTrashCan->OnTouch.RemoveAll(this);
    Facade_GameProgress::OnLevelUp.RemoveAll(this);

    ReleaseEach(_setup.playerUnit, _setup.paymentManager, _setup.roomManager, _setup.guestManager, _setup.staffManager,
                _setup.elevatorManager, _setup.cleaningToolManager, _setup.hotelTrashManager, _setup.storageRoomManager,
                _setup.hotelEnvironmentSwitcher, _setup.lobbyView, _setup.controlView, _setup.onboardingView);
    // The purchase, and a start that is still waiting to greet the day.
    StopAllCoroutines();
    PopupManager::HideAll();
    PopupManager::TryRelease();
    LogEnd("Main - Release");
}

void Main::RegisterCounterEvent() {
    const Ref<InteractableTeleportable>& counter = _setup.interactableCounter;
    if (!counter) return;
    // Because of the clearing, a second call still leaves one copy of each handler on the counter,
    // not two.
    counter->OnStartInteraction.Clear();
    counter->OnExitInteraction.Clear();
    counter->OnStartInteraction.Add(this, &Main::ShowFrontDeskPagePopup);
    counter->OnExitInteraction.Add(this, &Main::HideFrontDeskPagePopup);
    counter->OnStartInteraction.Add(this, &Main::SetGNBOff);
    counter->OnExitInteraction.Add(this, &Main::SetGNBOn);
}

void Main::SetGNBOn() {
    if (_setup.lobbyView) _setup.lobbyView->SetGNB(true);
}

void Main::SetGNBOff() {
    if (_setup.lobbyView) _setup.lobbyView->SetGNB(false);
}

void Main::SetSpawningEnabled(bool isEnabled) {
    if (_setup.guestManager) _setup.guestManager->SetSpawningEnabled(isEnabled);
    if (_setup.elevatorManager) _setup.elevatorManager->SetSpawningEnabled(isEnabled);
    if (_setup.hotelTrashManager) _setup.hotelTrashManager->SetSpawningEnabled(isEnabled);
}

void Main::SetCleaningTool(ECleaningTool tool, const Ref<Object>& trashPos) {
    if (_setup.cleaningToolManager) _setup.cleaningToolManager->SetCleaningTool(tool, trashPos);
}

void Main::StopCleaningTool(const Action<>& onComplete) {
    if (_setup.cleaningToolManager) _setup.cleaningToolManager->StopCleaningToolAndComplete();
    // Runs even without a cleaning tool manager, so a caller that continues from here is not left
    // waiting.
    onComplete();
}

void Main::SetPlayerTeleportLobby() {
    if (_setup.playerUnit) _setup.playerUnit->SetPosition(_setup.lobbyCenterPos);
}

void Main::SetPlayerTeleportRoom(int roomID) {
    // A missing room manager and an unknown room both end as null, and the player then stays put.
    // The same holds for a room without stay positions.
    const Ref<Room> room = _setup.roomManager ? _setup.roomManager->AssignSpecificRoom(roomID) : nullptr;
    if (!room || !_setup.playerUnit) return;
    const std::vector<Ref<Object>> stayPositions = room->GetStayPosition();
    if (!stayPositions.empty()) _setup.playerUnit->SetPosition(stayPositions.front());
}

void Main::OnTouchTrashCan(Vec3 point) {
    if (!_setup.storageRoomManager || !_setup.playerUnit) return;
    // The item type is read at the moment of the touch, so what is returned is what the player
    // holds then.
    _setup.storageRoomManager->ReturnItem(_setup.playerUnit->HeldItemStack()->CurrentItemType(), point);
}

void Main::UpdateElevatorPos(Vec3 point) {
    if (_setup.elevatorWallPosition) _setup.elevatorWallPosition->GetObject().SetPosition(point);
}

// The level is not passed on; the notice goes out with an empty `Boxed`.
void Main::OnLevelUp(int /*level*/) { ShowMiniNoticePopup(EMiniNotice::LevelUp); }

}
