#pragma once

#include "foundation/behaviours/BehaviourBase.h"
#include "platform/core/Event.h"
#include "state/tutorial/EFirstTutorialType.h"

namespace Orvanstead {

class PlayerUnit;

/// Leads a new player through the hotel's first tasks. The step is saved, and a finished tutorial never comes back.
class TutorialManager : public BehaviourBase {
public:
    /// Each is shown during its own step alone.
    struct Setup {
        Ref<Object> frontDeskTutorialObj;
        Ref<Object> guestRoomGuideLine;
        Ref<Object> expandVendingMachineGuideLine;
        Ref<Object> chargeVendingMachineGuideLine_StorageRoom;
        Ref<Object> chargeVendingMachineGuideLine_Fill;
        Ref<Object> expandRestroomGuideLine;
        Ref<Object> chargeRestroomGuideLine_StorageRoom;
        Ref<Object> chargeRestroomGuideLine_Fill;
    };

    explicit TutorialManager(Setup setup) : _setup(std::move(setup)) {}

    void Init(const Ref<PlayerUnit>& playerUnit, int firstTutorialState);
    void Release() { OnFirstTutorialStateChanged.Clear(); }

    EFirstTutorialType FirstTutorialType() const { return _firstTutorialType; }
    /// Accepts the very next step and `Done`; any other only by force.
    void SetFirstTutorialState(EFirstTutorialType nextType, bool force = false);
    /// Skips the steps that the saved game has already passed.
    void TryAutoComplete();
    void NotifyTutorialAnimDone() { TryAutoComplete(); }
    /// Shows that step's guide object and hides the others.
    void FirstTutorialStateChanged(EFirstTutorialType type);
    bool ShouldSkip(EFirstTutorialType /*type*/) const { return false; }

    Event<EFirstTutorialType> OnFirstTutorialStateChanged;

private:
    EFirstTutorialType StepAfterVendingMachine() const;
    EFirstTutorialType StepAfterRestroom() const;

    Setup _setup;
    Ref<PlayerUnit> _playerUnit;
    EFirstTutorialType _firstTutorialType = EFirstTutorialType::Done;
    bool _isFirstTutorialDone = false;
};

}
