#pragma once

#include <string_view>

#include "sounds/Signal.h"

namespace Sounds {

/// One of the ways a struck body vibrates.
struct Mode {
    double ratio;
    double gain;
    double decay;
};

/// A struck body, left to ring out.
Signal Modal(double hz, const std::vector<Mode>& modes, double attack = 0.001);

/// Plays one note, held for `seconds`, with a peak of about 1.
using Instrument = Signal (*)(double hz, double seconds);

Signal Chime(double hz, double seconds);
Signal Marimba(double hz, double seconds);
Signal Vibraphone(double hz, double seconds);
Signal ElectricPiano(double hz, double seconds);
Signal Guitar(double hz, double seconds);
Signal Bass(double hz, double seconds);

/// Plays blank-separated notes, one every `step` seconds: "-" holds the note before, "." rests.
Signal Phrase(Instrument instrument, std::string_view notes, double step);

/// Plays blank-separated notes together, each `strum` seconds after the one before.
Signal Chord(Instrument instrument, std::string_view notes, double seconds, double strum = 0.008);

std::vector<std::string_view> Steps(std::string_view notes);

}
