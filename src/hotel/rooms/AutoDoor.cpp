/*
 * Opens a door when an allowed object enters its trigger and closes it after a delay once the
 * count of objects inside is zero. Entering cancels a pending close, and leaving schedules one.
 */
#include "hotel/rooms/AutoDoor.h"

#include <algorithm>

#include "foundation/waits/CoroutineUtil.h"
#include "platform/animation/Animator.h"

namespace Orvanstead {

void AutoDoor::OnEnable() {
    if (_setup.isDefaultOpened) {
        _setup.animator->SetBool("IsOpen", true);
        _isOpened = true;
    } else if (_setup.animator->GetBool("IsOpen")) {
        // It was switched off before it could close.
        ScheduleClose();
    }
}

void AutoDoor::OpenDoor() {
    _setup.animator->SetBool("IsOpen", true);
    if (_setup.isSFXOn && _isPlayer && !_isOpened) {
        AudioUtil::PlaySFX(_setup.doorOpenSfx);
        _isPlayer = false;
        _isOpened = true;
    }
    // Without this, a close scheduled before the newcomer arrived would still be waiting to run.
    StopCoroutine(_pendingClose);
}

void AutoDoor::CloseDoor() {
    _setup.animator->SetBool("IsOpen", false);
    _isOpened = false;
}

bool AutoDoor::IsAllowedToOpen(const TriggerContact& other, bool isEnter) {
    if (std::ranges::find(_setup.allowedTags, other.tag) == _setup.allowedTags.end()) return false;
    if (isEnter) _isPlayer = other.CompareTag("Player");
    return true;
}

void AutoDoor::OnTriggerEnter(const TriggerContact& other) {
    if (!_isActive || !IsAllowedToOpen(other, true)) return;
    ++_objectsInside;
    OpenDoor();
}

void AutoDoor::OnTriggerExit(const TriggerContact& other) {
    if (!_isActive || !IsAllowedToOpen(other, false)) return;
    // Something that entered while the door was inactive was not counted, so its exit could take
    // the count from 0 to -1; the floor keeps it at 0.
    _objectsInside = std::max(_objectsInside - 1, 0);
    ScheduleClose();
}

void AutoDoor::ScheduleClose() {
    // A close already pending is kept, so further calls do not restart its delay.
    if (_objectsInside == 0 && !_pendingClose) _pendingClose = StartCoroutine(AutoCloseDoor());
}

Routine AutoDoor::AutoCloseDoor() {
    co_await CoroutineUtil::WaitForSeconds(_setup.autoCloseDelay);
    if (_objectsInside == 0) CloseDoor();
}

}
