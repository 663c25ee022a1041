/*
 * Brings a restroom visitor into the line and plays its sitting and reaction. Init only starts a
 * coroutine, which makes the state machine and enters RestroomWaitingState once a restroom exists.
 */
#include "hotel/guests/RestroomGuest.h"

#include "foundation/audio/HapticUtil.h"
#include "hotel/guests/GuestManager.h"
#include "hotel/guests/GuestPositionManager.h"
#include "hotel/guests/states/RestroomStates.h"
#include "hotel/rooms/RoomManager.h"
#include "platform/animation/Animator.h"
#include "state/Main.h"

namespace Orvanstead {

RestroomGuest::RestroomGuest(Setup setup)
    : GuestBase(std::move(setup.guest)), _reactionPos(std::move(setup.reactionPos)) {}

void RestroomGuest::Init() {
    GuestBase::Init();
    RestartCoroutine(_startRoutine, JoinLine());
}

Routine RestroomGuest::JoinLine() {
    CreateStateMachine();
    const auto rooms = Main::Instance()->RoomManager();
    const auto guests = Main::Instance()->GuestManager();
    do {
        // Waits before the first check, so a frame passes even if the restroom is already there.
        // As long as there is none, the guest stays without a state.
        co_await NextFrame{};
    } while (!rooms->RestroomObject());

    ChangeState<RestroomWaitingState>(RestroomVisit{
        .restroom = rooms->RestroomObject(),
        .guestManager = guests,
        .despawnPos = guests->PositionManager()->DespawnPosition(),
    });
}

void RestroomGuest::SetSitDown(bool isSitDown) {
    // Writes the bool only on a change, so states may call this repeatedly.
    if (_animator && _animator->GetBool("IsSit") != isSitDown) _animator->SetBool("IsSit", isSitDown);
}

void RestroomGuest::SetRoomReaction(bool isNiceRoom) {
    HapticUtil::Haptic(HapticPreset::MediumImpact);
    ShowReaction(isNiceRoom, _reactionPos);
}

}
