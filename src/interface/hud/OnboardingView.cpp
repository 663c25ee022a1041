/*
 * Shows the instruction for the current tutorial step and ticks it off when a step without one
 * follows. The tutorial manager's event drives it: a step with a message sets the text and pops
 * the banner in, while a step without one plays the done clip over the old text. The event at that
 * clip's end comes back through AnimEvent_DoneEnd, which refreshes the text, keeps or hides the
 * banner and tells the manager. Both paths share _lastTutorialType, which is stored before an
 * animation starts.
 */
#include "interface/hud/OnboardingView.h"

#include "foundation/audio/AudioUtil.h"
#include "foundation/logging/LogClassPrinter.h"
#include "platform/animation/Animator.h"
#include "platform/core/Format.h"
#include "state/settings/GlobalGameSettings.h"
#include "state/tutorial/TutorialManager.h"

namespace Orvanstead {
namespace {

const LogClassPrinter LOG{"OnboardingView", "#FFA3E9"};

/// Empty for the steps in which the player only waits, and after the tutorial.
std::string MessageOf(EFirstTutorialType type) {
    using enum EFirstTutorialType;
    // The text also decides how a step behaves: one that falls to the default gets the done clip
    // instead of a pop. A new step that has something to tell the player needs a case here.
    switch (type) {
    case FrontDeskClick: return "Tap the front desk to check in guests.";
    case CleanGuestRoom: return "Clean the room after the guest leaves.";
    case ExpandVendingMachine: return "Expand the vending machine in the lobby.";
    case ChargeVendingMachine_StorageRoom:
        return "Get supplies for the vending machine in the lobby from the storage room.";
    case ChargeVendingMachine_Fill: return "Refill the vending machine in the lobby.";
    case ExpandRoomUntilRestroomConstraintRoomNumber:
        return Format("Expand Room {0}.", GlobalGameSettings::RESTROOM_ROOM_ID);
    case ExpandRestroom: return "Build a restroom on the 1st floor.";
    case ChargeRestroom_StorageRoom: return "Get toilet paper from the storage room.";
    case ChargeRestroom_Fill: return "Refill the toilet paper.";
    default: return {};
    }
}

// Used for the log. The table is indexed by the enum's value and so must keep the enum's order: 2
// gives "CleanGuestRoom", and 12 or more gives "Done".
const char* NameOf(EFirstTutorialType type) {
    constexpr const char* NAMES[] = {"FrontDeskClick",
                                     "WaitCleaning",
                                     "CleanGuestRoom",
                                     "ExpandVendingMachine",
                                     "WaitingVendingMachineUnavailable",
                                     "ChargeVendingMachine_StorageRoom",
                                     "ChargeVendingMachine_Fill",
                                     "ExpandRoomUntilRestroomConstraintRoomNumber",
                                     "ExpandRestroom",
                                     "WaitingRestroomUnavailable",
                                     "ChargeRestroom_StorageRoom",
                                     "ChargeRestroom_Fill"};
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(NAMES) ? NAMES[index] : "Done";
}

bool HasMessage(EFirstTutorialType type) { return !MessageOf(type).empty(); }

}

OnboardingView::OnboardingView(Setup setup)
    : OnboardingView_Base(std::move(setup.widgets)), _animator(std::move(setup.animator)) {}

void OnboardingView::Init(int /*isFirstTutorialState*/, const Ref<TutorialManager>& tutorialManager) {
    _tutorialManager = tutorialManager;
    if (!_tutorialManager) return Anim_Show(false);
    _tutorialManager->OnFirstTutorialStateChanged.Add(this, &OnboardingView::OnFirstTutorialStateChanged);
    // The step already under way is fetched here, because the subscription passes on only what the
    // manager raises later.
    InitTutorialStateView(_tutorialManager->FirstTutorialType());
}

void OnboardingView::Release() {
    if (_tutorialManager) _tutorialManager->OnFirstTutorialStateChanged.RemoveAll(this);
}

void OnboardingView::AnimEvent_DoneEnd() {
    // The finished instruction stayed readable during the clip. The latest step's text replaces it
    // now, which is empty if that step has none.
    SetGuideMessage(_lastTutorialType);
    OnDoneEnd();
    // The next instruction may have arrived while the last one was being ticked off.
    Anim_Show(HasMessage(_lastTutorialType));
    if (_tutorialManager) _tutorialManager->NotifyTutorialAnimDone();
}

void OnboardingView::InitTutorialStateView(EFirstTutorialType type) {
    LOG.Log("InitTutorialStateView", Format("type: {0}", NameOf(type)));
    // Starting in a step without a message hides the banner directly. The handler would play the
    // done clip and its sound although the player has just finished nothing.
    if (HasMessage(type)) return OnFirstTutorialStateChanged(type);
    _lastTutorialType = type;
    Anim_Show(false);
}

void OnboardingView::OnFirstTutorialStateChanged(EFirstTutorialType type) {
    _lastTutorialType = type;
    if (!HasMessage(type)) return Anim_Done();
    // One instruction can follow another without a done clip: from ChargeRestroom_StorageRoom to
    // ChargeRestroom_Fill, the new text simply pops in.
    SetGuideMessage(type);
    Anim_Pop();
}

void OnboardingView::SetGuideMessage(EFirstTutorialType type) { SetText(TMP_GuideMessage, MessageOf(type)); }

void OnboardingView::Anim_Show(bool isShow) { _animator->SetBool(ANIM_KEY_BOOL_SHOW, isShow); }

// Steps can follow each other within one frame. Each trigger takes back the other, so that the last step wins.

void OnboardingView::Anim_Pop() {
    Anim_Show(true);
    _animator->ResetTrigger(ANIM_KEY_TRIGGER_DONE);
    _animator->SetTrigger(ANIM_KEY_TRIGGER_POP);
    AudioUtil::PlaySFX(AudioUtil::ESFXType::OnBoarding_Pop);
}

// Leaves "IsShow" alone, so that the banner is not hidden in mid-clip; AnimEvent_DoneEnd settles
// it afterwards.
void OnboardingView::Anim_Done() {
    _animator->ResetTrigger(ANIM_KEY_TRIGGER_POP);
    _animator->SetTrigger(ANIM_KEY_TRIGGER_DONE);
    AudioUtil::PlaySFX(AudioUtil::ESFXType::OnBoarding_Done);
}

}
