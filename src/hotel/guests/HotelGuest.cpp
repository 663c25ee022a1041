/*
 * Gives the states of a hotel guest their actions: gestures, offers at the desk, voice, room
 * reaction and orders to companions. Init makes the state machine before it enters the first
 * state, WaitingInQueueState. A room reaction parks its follow-up in _moveNextRoom, which is run
 * either by the animator's event or directly.
 */
#include "hotel/guests/HotelGuest.h"

#include <array>

#include "foundation/audio/AudioUtil.h"
#include "hotel/guests/GuestHoldable.h"
#include "hotel/guests/states/WaitingInQueueState.h"
#include "interface/Widgets.h"
#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "player/interaction/InteractableTouchable.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead {

HotelGuest::HotelGuest(Setup setup)
    : GuestBase(std::move(setup.guest)),
      _reactionPos(std::move(setup.reactionPos)),
      _holdable(std::move(setup.holdable)) {}

void HotelGuest::OnCreate() {
    if (_animator) _animator->On("AnimEvent_MoveNextRoom").Add(this, &HotelGuest::AnimEvent_MoveNextRoom);
}

void HotelGuest::Init() {
    GuestBase::Init();
    CreateStateMachine();
    if (_holdable) {
        SetShown(_holdable->Card, false);
        SetShown(_holdable->Money, false);
    }
    const bool takesOvernightGuests =
        Facade_GameProgress::GetRoomAvailableCnt() > GlobalGameSettings::OVERNIGHT_STAY_AVAILABLE_ROOM_CNT_CONDITION;
    // At exactly the condition's room count every guest is still short stay; only above it does
    // the draw decide.
    _isShortStay = !takesOvernightGuests || Random::Game().Value() > 0.5F;
    ChangeState<WaitingInQueueState>();
}

void HotelGuest::Release() {
    GuestBase::Release();
    _moveNextRoom = {};
}

void HotelGuest::SetMoveAnimation(bool isMoving) {
    GuestBase::SetMoveAnimation(isMoving);
    // Only the stop is passed on. Companions set off later, each on its own delay.
    if (isMoving) return;
    for (const auto& companion : _companions) {
        if (companion) companion->SetMoveAnimation(false);
    }
}

void HotelGuest::SetAgreeAnimation(bool isAgree) {
    if (!_animator) return;
    const auto drawGesture = [] { return Random::Game().Value() > 0.5F ? 1 : 2; };
    _animator->SetInteger("AgreeState", isAgree ? drawGesture() : 0);
}

void HotelGuest::SetGiveAnimation(bool isGiving, ECounterType type, const Action<Vec3>& onTouch) {
    if (_animator) _animator->SetBool("IsGive", isGiving);

    const Ref<InteractableTouchable> prop = type == ECounterType::Card ? _holdable->Card : _holdable->Money;
    prop->GetObject().SetActive(isGiving);
    // After a broken-off payment the same prop is offered again, and without this the old handler
    // would run beside the new one.
    prop->OnTouch.Clear();
    if (!isGiving) return;

    // Undoes the deactivation that a touch of the previous offer left behind.
    prop->SetDeactive(false);
    prop->OnTouch.Add(onTouch);
    prop->OnTouch.Add(prop, [prop](Vec3) { prop->SetDeactive(true); });
}

void HotelGuest::SetRoomReaction(bool isNiceRoom, const Action<>& moveNextRoom, bool isReaction) {
    _moveNextRoom = moveNextRoom;
    // Companions end here, without effect, animation or follow-up, so a party moves on once.
    if (!_isMainGuest) return;

    ShowReaction(isNiceRoom, _reactionPos);
    // Without an animator no event would come, so the follow-up then runs at once even when an
    // animation was asked for.
    if (isReaction && _animator) {
        _animator->SetTrigger(isNiceRoom ? "IsNiceRoom" : "IsBadRoom");
    } else {
        AnimEvent_MoveNextRoom();
    }
}

// The field is emptied before the action runs, so a repeated event cannot run the same move twice.
void HotelGuest::AnimEvent_MoveNextRoom() { std::exchange(_moveNextRoom, {})(); }

void HotelGuest::PlayVoiceHello() {
    using enum AudioUtil::ESFXType;
    static constexpr std::array FEMALE{Voice_Female_Hello, Voice_Female_Hello1, Voice_Female_Hello2};
    static constexpr std::array MALE{Voice_male_Hello, Voice_male_Hello1, Voice_male_Hello2};
    AudioUtil::PlaySFX(Random::Decor().Pick(IsMale() ? MALE : FEMALE));
}

void HotelGuest::MoveWithDelay(const Ref<Object>& pos, float delay) {
    // The point goes with its room when that is rebuilt meanwhile.
    InvokeAfter(delay, {pos, [this, pos] { MoveToPoint(*pos); }});
}

void HotelGuest::SendCompanions(const std::vector<Ref<Object>>& points, float interval) {
    for (std::size_t i = 0; i < _companions.size() && i < points.size(); ++i) {
        // With an interval of 0.5 the companions leave after 0.5, 1 and 1.5 seconds. An empty slot
        // still uses up its point and its turn; companions beyond the last point get no order.
        if (_companions[i]) _companions[i]->MoveWithDelay(points[i], static_cast<float>(i + 1) * interval);
    }
}

}
