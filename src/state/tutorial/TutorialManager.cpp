/*
 * Moves the first tutorial from step to step. SetFirstTutorialState stores the step, saves it
 * through Facade_GameProgress, raises the change event and then calls TryAutoComplete, which may
 * call it again with force when the aim of the step is already met. FirstTutorialStateChanged
 * listens to that event and shows the matching guide object. Init has to run first, since it loads
 * the saved step and adds that listener.
 */
#include "state/tutorial/TutorialManager.h"

#include <algorithm>

#include "player/PlayerUnit.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/scene/SetActiveIfSet.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead {
namespace {

using enum EFirstTutorialType;

EPickupItemType CarriedBy(const Ref<PlayerUnit>& player) {
    return player ? player->HeldItemStack()->CurrentItemType() : EPickupItemType::None;
}

}

void TutorialManager::Init(const Ref<PlayerUnit>& playerUnit, int firstTutorialState) {
    _playerUnit = playerUnit;
    _isFirstTutorialDone = firstTutorialState == static_cast<int>(Done);
    // This raises the event before the listener below is added, so the guides are set once, by the
    // direct call at the end, for the step that auto-completion settled on. If the tutorial is
    // done, the call returns at once and _firstTutorialType keeps its initial Done, which hides
    // all guides.
    SetFirstTutorialState(static_cast<EFirstTutorialType>(Facade_GameProgress::FirstTutorialState()), true);
    OnFirstTutorialStateChanged.Add(this, &TutorialManager::FirstTutorialStateChanged);
    FirstTutorialStateChanged(_firstTutorialType);
}

void TutorialManager::SetFirstTutorialState(EFirstTutorialType nextType, bool force) {
    if (_isFirstTutorialDone) return;
    const bool isNextStep = static_cast<int>(nextType) == static_cast<int>(_firstTutorialType) + 1;
    // From step 3, step 4 passes, while step 6 needs force.
    if (!isNextStep && nextType != Done && !force) return;

    _firstTutorialType = nextType;
    _isFirstTutorialDone = nextType == Done;
    Facade_GameProgress::SetFirstTutorialState(static_cast<int>(nextType));
    OnFirstTutorialStateChanged(nextType);
    // Comes last because it may re-enter this method: the outer step is by then saved and
    // announced, so listeners hear the two steps in order.
    TryAutoComplete();
}

void TutorialManager::TryAutoComplete() {
    using Progress = Facade_GameProgress;
    const bool hasRestroom = Progress::MaxRestroomID() > 0;
    switch (_firstTutorialType) {
    case ExpandVendingMachine:
        // Needs force, because the result may lie several steps ahead, such as 6 from 3.
        if (Progress::MaxVendingMachineID() > 0) SetFirstTutorialState(StepAfterVendingMachine(), true);
        break;
    case ExpandRoomUntilRestroomConstraintRoomNumber:
        if (Progress::GetRoomState(GlobalGameSettings::RESTROOM_ROOM_ID) == ERoomState::Locked) break;
        SetFirstTutorialState(hasRestroom ? StepAfterRestroom() : ExpandRestroom, true);
        break;
    case ExpandRestroom:
        if (hasRestroom) SetFirstTutorialState(StepAfterRestroom(), true);
        break;
    default: break;
    }
}

void TutorialManager::FirstTutorialStateChanged(EFirstTutorialType type) {
    SetActiveIfSet(_setup.frontDeskTutorialObj, type == FrontDeskClick);
    SetActiveIfSet(_setup.guestRoomGuideLine, type == CleanGuestRoom);
    SetActiveIfSet(_setup.expandVendingMachineGuideLine, type == ExpandVendingMachine);
    SetActiveIfSet(_setup.chargeVendingMachineGuideLine_StorageRoom, type == ChargeVendingMachine_StorageRoom);
    SetActiveIfSet(_setup.chargeVendingMachineGuideLine_Fill, type == ChargeVendingMachine_Fill);
    SetActiveIfSet(_setup.expandRestroomGuideLine, type == ExpandRestroom);
    SetActiveIfSet(_setup.chargeRestroomGuideLine_StorageRoom, type == ChargeRestroom_StorageRoom);
    SetActiveIfSet(_setup.chargeRestroomGuideLine_Fill, type == ChargeRestroom_Fill);
}

EFirstTutorialType TutorialManager::StepAfterVendingMachine() const {
    const auto& cells =
        Facade_GameProgress::GetVendingMachineCellAvailableCnts(GlobalGameSettings::LOBBY_VENDING_MACHINE_ID);
    // A single cell at 0 is enough to go on to charging: counts of 2, 0 and 5 with empty hands
    // lead to the storage room step.
    if (std::find(cells.begin(), cells.end(), 0) == cells.end()) return WaitingVendingMachineUnavailable;
    const EPickupItemType carried = CarriedBy(_playerUnit);
    const bool hasCans = carried >= EPickupItemType::Can1 && carried <= EPickupItemType::Can3;
    return hasCans ? ChargeVendingMachine_Fill : ChargeVendingMachine_StorageRoom;
}

EFirstTutorialType TutorialManager::StepAfterRestroom() const {
    return CarriedBy(_playerUnit) == EPickupItemType::ToiletPaper ? ChargeRestroom_Fill : WaitingRestroomUnavailable;
}

}
