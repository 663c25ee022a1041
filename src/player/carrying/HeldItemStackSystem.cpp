/*
 * Moves a stack into and out of the single carrying slot. Picking up records the stack, lets it
 * react and then parents its object to the hold root. Putting down pulls it clear of walls, lets
 * it react and empties the slot. Handing over passes on the callbacks and empties the slot without
 * waiting for the stack's animation. `Init` has to supply the hold root before a pickup or a drop.
 */
#include "player/carrying/HeldItemStackSystem.h"

#include "foundation/audio/AudioUtil.h"
#include "interface/hud/ControlView.h"
#include "platform/physics/Physics.h"
#include "player/carrying/InteractablePickupItem.h"
#include "state/Main.h"

namespace Orvanstead {
namespace {

void PlayWoosh() { AudioUtil::PlaySFX(AudioUtil::ESFXType::Trash_Woosh); }

}

void HeldItemStackSystem::Init(const Ref<Object>& holdRoot) {
    _holdRoot = holdRoot;
    _currentItemType = EPickupItemType::None;
}

void HeldItemStackSystem::Release() {
    _heldItem = {};
    _currentItemType = EPickupItemType::None;
}

bool HeldItemStackSystem::CanDropAnyItem() const {
    if (!HasItem() || !Main::Instance()) return false;
    const Ref<ControlView> controls = Main::Instance()->ControlView();
    // Without a `ControlView` no interaction can claim the button, so dropping is allowed.
    return !controls || !controls->IsInteractionActive();
}

bool HeldItemStackSystem::TryPickup(const Ref<IStackableInteractable>& item, Vec3 startPosition) {
    if (HasItem()) {
        DropTopItem();
        return false;
    }

    _heldItem = item;
    // For another implementer the type stays at `None`, as `Init` or `Release` left it.
    if (const auto pickup = item.As<InteractablePickupItem>()) _currentItemType = pickup->GetItemType();
    item->OnPickedUp(startPosition);
    PlayWoosh();

    Object& object = item.As<Component>()->GetObject();
    object.SetParent(_holdRoot, Keep::LocalPlacement);
    object.SetLocalPosition(Vec3(0));
    object.SetLocalRotation(NO_ROTATION);
    return true;
}

void HeldItemStackSystem::DropTopItem() {
    if (!HasItem()) return;
    PlayWoosh();
    // Has to come before `OnPutDown`, which detaches the stack and gives it back to physics where
    // it then is.
    PullClearOfWalls();
    _heldItem->OnPutDown(_holdRoot->Forward());
    Release();
}

// The hand reaches further than the body, so at a wall it holds the stack on the other side.
void HeldItemStackSystem::PullClearOfWalls() const {
    constexpr float CLEARANCE = 0.35F;
    if (!_holdRoot->Parent()) return;
    const Vec3 eye = _holdRoot->Parent()->Position();
    // A hold root that is scaled down only stands for a hand that much further out.
    const Vec3 toHand = (_holdRoot->Position() - eye) / _holdRoot->LocalScale().x;
    // With a local scale of 0.5 and the root 0.4 from the eye, `toHand` is 0.8 long and the ray
    // 1.15. A wall at 0.9 puts the stack at 0.55, and no wall at 0.8.
    const Ray ray{eye, Normalized(toHand)};
    const auto wall = Physics::Raycast(ray, Length(toHand) + CLEARANCE, LayerMask::All());
    _heldItem.As<Component>()->GetObject().SetPosition(wall ? ray.At(wall->distance - CLEARANCE) : eye + toHand);
}

void HeldItemStackSystem::ReturnOrDestroyItem(Vec3 endPosition, Action<> dropBeforeAction, Action<> returnAction) {
    if (!HasItem()) return;
    if (const auto pickup = _heldItem.As<InteractablePickupItem>()) pickup->SetDeactive(true);
    _heldItem->OnReturnPoolOrDestroy(endPosition, std::move(dropBeforeAction), std::move(returnAction));
    Release();
}

void HeldItemStackSystem::DropBeforeReturn() {
    if (HasItem()) PlayWoosh();
}

}
