/*
 * Turns a tap into an `OnTouch` event once the target proves usable and, where no item type is
 * required, the player's hands are empty.
 */
#include "player/interaction/InteractableTouchable.h"

#include "foundation/audio/AudioUtil.h"
#include "foundation/logging/LogClassPrinter.h"
#include "platform/core/Format.h"

namespace Orvanstead {

void InteractableTouchable::Release() {
    InteractableBase::Release();
    OnTouch.Clear();
}

void InteractableTouchable::Interact() {
    constexpr std::string_view LOG_TAG = "Interact - Touchable";
    if (!CanInteract(LOG_TAG)) return;
    // Played before the carrying check, so a tap refused for full hands still clicks.
    AudioUtil::PlaySFX(AudioUtil::ESFXType::Click_Button_Select);
    if (_requiredItemType == EPickupItemType::None && RefuseWhileCarrying()) return;

    HideGuide();
    const Vec3 position = GetObject().Position();
    const std::string place = Format("({0:F2}, {1:F2}, {2:F2})", position.x, position.y, position.z);
    LogPrinter().Log(LOG_TAG, Format("Interacted with {0}, Screen Pos: {1}", GetObject().Name(), place));
    OnTouch(position);
}

}
