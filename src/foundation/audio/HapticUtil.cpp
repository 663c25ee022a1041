/*
 * Passes a vibration on only when at least `INTERVAL` has gone by since the last one played; a
 * dropped request does not restart the wait.
 */
#include "foundation/audio/HapticUtil.h"

#include "platform/core/Time.h"

namespace Orvanstead {

void HapticUtil::Haptic(HapticPreset preset) {
    if (Time::Now() - _lastHapticAt < INTERVAL) return;
    _lastHapticAt = Time::Now();
    Vibration::Play(preset);
}

}
