#pragma once

#include "sounds/Signal.h"

namespace Sounds {

struct Room {
    /// How long an echo takes to fall by 60 dB.
    double seconds = 0.7;
    double wet = 0.15;
    /// Scales the walls' distances. Two slightly different sizes make a stereo pair.
    double size = 1;
};

/// The sound as heard in the room, longer by the room's tail.
Signal Reverb(Signal dry, const Room& room = {});

}
