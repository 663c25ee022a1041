#pragma once

#include "foundation/Namespaces.h"
#include "platform/system/Vibration.h"

namespace Orvanstead {

class HapticUtil {
public:
    static constexpr double INTERVAL = 0.025;

    /// Vibrations that are asked for within `INTERVAL` of game time collapse into the first.
    static void Haptic(HapticPreset preset);

private:
    static inline double _lastHapticAt = 0;
};

}
