#pragma once

#include "platform/core/Tracked.h"

namespace Platform {

/// One fader for all the sources that are routed to it.
struct AudioMixerGroup : Tracked {
    float volume = 1;
};

}
