/*
 * Synthesises short spoken greetings and remarks, each from two sung syllables. The table at the
 * end gives a speaker and two syllables per clip; each becomes a recipe that builds its sound only
 * when its function is called. That function hums both syllables, joins them and puts them in a
 * small room.
 */
#include <array>
#include <cmath>

#include "sounds/Filter.h"
#include "sounds/Recipe.h"
#include "sounds/Reverb.h"

namespace Sounds {
namespace {

/// The first three resonances of a man's mouth, in Hz.
using Vowel = std::array<double, 3>;
constexpr Vowel MM{260, 1000, 2200};
constexpr Vowel OO{330, 800, 2300};
constexpr Vowel OH{480, 880, 2450};
constexpr Vowel AH{700, 1180, 2500};
constexpr Vowel EH{520, 1750, 2500};
constexpr Vowel EE{320, 2100, 2750};

struct Speaker {
    double hz;
    /// A smaller throat raises every resonance.
    double throat;
};
constexpr Speaker MAN{131, 1};
constexpr Speaker BIG_MAN{110, 0.94};
constexpr Speaker WOMAN{262, 1.17};
constexpr Speaker OLDER_WOMAN{220, 1.12};

/// Pitches are semitones from the speaker's own.
struct Syllable {
    double seconds;
    double fromPitch;
    double toPitch;
    Vowel from;
    Vowel to;
};

// Imitates a throat: a buzz of harmonics and breath drives three band filters set to the vowel's
// resonances, which slide as the syllable goes on. The filters, phase and noise keep state from
// sample to sample, so each call starts with its own.
Signal Hum(const Speaker& speaker, const Syllable& syllable) {
    constexpr int HARMONICS = 20;
    constexpr Vowel STRENGTH{1, 0.55, 0.25};
    constexpr Vowel SHARPNESS{3.5, 6, 8};
    Phase phase;
    Noise breath(70);
    std::array<Filter, 3> mouth;
    const Signal hum = Render(syllable.seconds, [&](double t) {
        const double progress = t / syllable.seconds;
        // Only the rising half of the hill is used, so the bend runs smoothly from 0 at the start
        // to 1 at the end.
        const double bend = Swell(progress / 2);
        const double vibrato = 0.3 * progress * std::sin(TAU * 5.8 * t);
        const double pitch = std::lerp(syllable.fromPitch, syllable.toPitch, bend) + vibrato;
        // The pitch is in semitones, so 7 above a 262 Hz speaker is 262 * 2^(7/12), about 393 Hz.
        const double angle = phase.Advance(speaker.hz * std::exp2(pitch / 12));

        // The breath starts at 0.54 and falls within a few hundredths of a second towards 0.04,
        // giving the syllable a soft, airy onset.
        double cords = breath.Next() * (0.04 + 0.5 * std::exp(-t / 0.025));
        // All harmonics are multiples of one running angle, so they stay in step while the pitch
        // moves.
        for (int n = 1; n <= HARMONICS; ++n) cords += std::sin(n * angle) / std::pow(n, 1.15);

        double voice = 0.22 * std::sin(angle);
        for (std::size_t i = 0; i < mouth.size(); ++i) {
            // The throat scales the resonances only; the speaker's pitch is set apart from it.
            const double hz = Glide(syllable.from[i], syllable.to[i], bend) * speaker.throat;
            voice += STRENGTH[i] * mouth[i].Band(cords, hz, SHARPNESS[i]);
        }
        return voice;
    });
    return Faded(hum, 0.03, syllable.seconds * 0.45);
}

Recipe Voice(std::string_view name, double loudness, double playedPitch, Speaker speaker, Syllable first,
             Syllable second) {
    // Captured by copy, because the function runs after the parameters are gone.
    Recipe recipe = Effect(name, loudness, [=] {
        // The second syllable starts 10 ms before the first ends, inside its fade-out, so the two
        // run together without a gap.
        const Signal words = Layers({{0, 0.85, Hum(speaker, first)}, {first.seconds - 0.01, 1, Hum(speaker, second)}});
        return Reverb(words, {.seconds = 0.35, .wet = 0.08});
    });
    recipe.playedPitch = playedPitch;
    return recipe;
}

}

std::vector<Recipe> Voices() {
    return {
        Voice("Voice_male_Hello", -15, 1, MAN, {0.15, 0, 1, MM, EH}, {0.3, 4, 5, OH, OO}),
        Voice("Voice_male_Hello1", -19, 1, MAN, {0.18, 6, 7, EH, EE}, {0.3, 4, 3.5, AH, OH}),
        Voice("Voice_male_Hello2", -13, 1, BIG_MAN, {0.16, 1, 0, MM, MM}, {0.24, 3, 8, MM, OO}),
        Voice("Voice_Female_Hello", -15, 1, WOMAN, {0.14, 1, 2, MM, EH}, {0.3, 6, 7, OH, OO}),
        Voice("Voice_Female_Hello1", -15, 0.8, WOMAN, {0.19, 7, 9, AH, EE}, {0.28, 5, 5, EE, AH}),
        Voice("Voice_Female_Hello2", -15, 0.6, OLDER_WOMAN, {0.15, 3, 2, MM, MM}, {0.26, 4, 8, MM, EH}),
        Voice("Voice_Female_NiceRoom", -15, 1, WOMAN, {0.2, 2, 9, OO, OH}, {0.46, 12, 7, AH, OO}),
        Voice("Voice_Female_BadRoom", -14, 1, WOMAN, {0.15, 4, 4, AH, AH}, {0.42, 0, -4, OH, OO}),
        Voice("Voice_male_NiceRoom", -15, 0.3, MAN, {0.2, 0, 7, OO, OH}, {0.46, 10, 5, AH, OO}),
        Voice("Voice_male_BadRoom", -14, 0.3, MAN, {0.16, 3, 3, AH, AH}, {0.44, -1, -5, OH, MM}),
    };
}

}
