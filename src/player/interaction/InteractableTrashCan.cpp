/*
 * Answers a carrying player's tap by raising `OnTouch`, then plays the sound and the animation.
 */
#include "player/interaction/InteractableTrashCan.h"

#include "foundation/audio/AudioUtil.h"
#include "interface/overlays/SimpleToastMessage.h"
#include "platform/animation/Animator.h"
#include "player/PlayerUnit.h"

namespace Orvanstead {

void InteractableTrashCan::Release() {
    InteractableBase::Release();
    OnTouch.Clear();
}

void InteractableTrashCan::Interact() {
    if (!CanInteract("Interact - TrashCan")) return;
    // Without a current player the carrying check is skipped and the event is still raised.
    if (PlayerUnit::Current() && !PlayerUnit::IsCurrentCarrying()) {
        return SimpleToastMessage::Show("You can use this while holding items.");
    }

    HideGuide();
    OnTouch(GetObject().Position());
    AudioUtil::PlaySFX(AudioUtil::ESFXType::Trash_Removable);
    if (_animator) _animator->SetTrigger("Collected");
}

}
