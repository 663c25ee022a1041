/*
 * Makes a stack usable: `Interact` offers it to the player's slot, which calls back into
 * `OnPickedUp` and later into `OnPutDown` or `OnReturnPoolOrDestroy`. Being carried switches
 * focus, collider and physics off together, and putting down restores them. Both unit animations
 * run under one coroutine handle, so starting one replaces the other. A hand-over ends with the
 * return action or the object's destruction.
 */
#include "player/carrying/InteractablePickupItem.h"

#include <algorithm>

#include "foundation/audio/AudioUtil.h"
#include "foundation/waits/CoroutineUtil.h"
#include "interface/hud/ControlView.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "player/PlayerUnit.h"
#include "state/Main.h"

namespace Orvanstead {
namespace {

constexpr float TOSS_SPEED = 2.5F;
constexpr float TOSS_LIFT = 0.3F;
constexpr float PITCH_STEP = 0.3F;
// Extra clicks after the last unit, which only sound and wait.
constexpr int CLOSING_CLICKS = 2;
constexpr float PICKUP_AHEAD = 0.7F;
constexpr float PICKUP_HEIGHT = 2;

void ShowDropIcon(bool isShown) {
    if (const auto controls = Main::Instance() ? Main::Instance()->ControlView() : nullptr) {
        controls->SetActiveDrop(isShown);
    }
}

}

void InteractablePickupItem::Release() {
    _data.Release();
    StopCoroutine(_itemCoroutine);
    InteractableBase::Release();
}

void InteractablePickupItem::Interact() {
    const Ref<PlayerUnit> player = PlayerUnit::Current();
    if (!player) return;
    const Object& body = player->GetObject();
    player->HeldItemStack()->TryPickup(this, body.Position() + body.Forward() * PICKUP_AHEAD + UP * PICKUP_HEIGHT);
    // Runs whatever `TryPickup` returned, so the button is also cleared when the tap only put down
    // another stack.
    if (const auto controls = Main::Instance()->ControlView()) controls->SetActiveInteraction(false, {});
    HideGuide();
}

void InteractablePickupItem::OnPickedUp(Vec3 /*startPosition*/) {
    SetCarried(true);
    HideOutline();
    RestartCoroutine(_itemCoroutine, AnimateUnits(true));
}

void InteractablePickupItem::OnPutDown(Vec3 holdRootForwardPosition) {
    // Detached before `SetCarried` resets the local scale, so that 1 is no longer relative to the
    // hold root.
    GetObject().SetParent(nullptr);
    SetCarried(false);
    // The body must be non-kinematic again by now for the toss to move it. A level forward of
    // length 1 gives about 2.39 forward and 0.72 up.
    if (_rigidbody) _rigidbody->AddVelocity(Normalized(holdRootForwardPosition + UP * TOSS_LIFT) * TOSS_SPEED);
}

void InteractablePickupItem::SetCarried(bool isCarried) {
    GetObject().SetLocalScale(Vec3(1));
    SetDeactive(isCarried);
    if (_rigidbody) _rigidbody->SetKinematic(isCarried);
    // With its collider off, the stack in the hand does not catch the view ray or the tap ray.
    if (const auto collider = GetCollider()) collider->SetEnabled(!isCarried);
    ShowDropIcon(isCarried);
}

void InteractablePickupItem::OnReturnPoolOrDestroy(Vec3 /*endPosition*/, Action<> dropBeforeAction,
                                                   Action<> returnAction) {
    ShowDropIcon(false);
    RestartCoroutine(_itemCoroutine, HandOver(std::move(dropBeforeAction), std::move(returnAction)));
}

// Takes the actions by value, so they live in the coroutine's frame across the waits; references
// could dangle once the caller has returned.
Routine InteractablePickupItem::HandOver(Action<> dropBeforeAction, Action<> returnAction) {
    dropBeforeAction();
    co_await AnimateUnits(false);
    GetObject().SetLocalScale(Vec3(1));
    returnAction ? returnAction() : GetObject().Destroy();
}

// Three units give five clicks. The waits are 0.1, 0.1, 0.06, 0.05 and 0.05 seconds, and the pitch
// climbs from 1 to 2.2.
Routine InteractablePickupItem::AnimateUnits(bool isShowing) {
    _data.ActivateUnits(!isShowing);
    if (_allObject) _allObject->SetActive(false);

    const int count = _data.unitCount();
    float interval = PICKUP_INTERVAL;
    for (int click = 0; click < count + CLOSING_CLICKS; ++click) {
        if (click < count) {
            // Fills from the bottom and empties from the top: with three units, hiding visits 2,
            // 1, 0. A null unit still takes its click and its wait.
            const Ref<PickupUnit> unit = _data.units[isShowing ? click : count - 1 - click];
            if (unit) unit->Activate(isShowing);
        }
        AudioUtil::PlaySFX(AudioUtil::ESFXType::PickUp, 1, 1 + PITCH_STEP * static_cast<float>(click));
        co_await CoroutineUtil::WaitForSeconds(interval);
        const int haste = click < count ? click : click - count;
        interval = std::max(MIN_INTERVAL, interval - PICKUP_DELAY_DECREASE_PER_UNIT * static_cast<float>(haste));
    }

    // After showing, the whole model replaces the units. After hiding, the units are on again, as
    // `Init` leaves them, and the model stays off.
    _data.ActivateUnits(!isShowing);
    if (_allObject) _allObject->SetActive(isShowing);
}

}
