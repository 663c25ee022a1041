/*
 * Plays two looping pieces from tables of bars. Perform walks the bars in order, adding the melody
 * and an accompaniment to a Stage, which gathers left, right and bass separately. Once all bars
 * are in, Stage::Loop adds the reverb and folds whatever rings past the end back over the
 * beginning. Time is counted in eighth notes until a sound is placed or given its length.
 */
#include <cmath>
#include <span>

#include "sounds/Foley.h"
#include "sounds/Instruments.h"
#include "sounds/Recipe.h"
#include "sounds/Reverb.h"

namespace Sounds {
namespace {

// The root and fifth are single notes for the bass, and the voicing is a blank-separated list for
// Chord. Most voicings leave out the root, because the bass supplies it.
struct Harmony {
    std::string_view root;
    std::string_view fifth;
    std::string_view voicing;
};
constexpr Harmony F_MAJOR9{"F2", "C2", "A3 C4 E4 G4"};
constexpr Harmony F_SIX{"F2", "C2", "G3 A3 C4 D4"};
constexpr Harmony F_NINE{"F2", "C3", "A3 C4 Eb4 G4"};
constexpr Harmony G_MINOR9{"G2", "D2", "F3 A3 Bb3 D4"};
// The one fifth here that is diminished, Ab to D, to match the chord.
constexpr Harmony A_FLAT_DIMINISHED{"Ab2", "D2", "F3 Ab3 B3 D4"};
constexpr Harmony A_MINOR7{"A2", "E2", "G3 A3 C4 E4"};
constexpr Harmony B_FLAT_MAJOR9{"Bb2", "F2", "A3 C4 D4 F4"};
constexpr Harmony B_FLAT_MINOR6{"Bb2", "F2", "G3 Bb3 Db4 F4"};
constexpr Harmony C_NINE{"C2", "G2", "E3 G3 Bb3 D4"};
constexpr Harmony C_THIRTEEN{"C2", "G2", "E3 Bb3 D4 A4"};
constexpr Harmony D_MINOR9{"D2", "A2", "F3 A3 C4 E4"};
constexpr Harmony D_SEVEN{"D2", "A2", "F#3 A3 C4 D4"};
// Has the same voicing as B_FLAT_MINOR6, so only the bass tells them apart.
constexpr Harmony E_FLAT_NINE{"Eb2", "Bb2", "G3 Bb3 Db4 F4"};

// The melody's step count is also the bar's length. It must match what the accompaniment fills:
// eight steps for Bossa, six for Waltz. A hold cannot reach into the next bar, since each melody
// is played on its own.
struct Bar {
    Harmony harmony;
    Instrument lead;
    /// One step for each eighth note.
    std::string_view melody;
};

/// A slow bossa nova: the tune, its answer, and a bridge for the guitar that leads back to the start.
constexpr Bar LOUNGE[] = {
    {F_MAJOR9, Vibraphone, "A4 - - C5 E5 - D5 C5"},      {D_MINOR9, Vibraphone, "A4 - - - - - . ."},
    {G_MINOR9, Vibraphone, "Bb4 - - D5 F5 - E5 D5"},     {C_NINE, Vibraphone, "A4 - - G4 - - . ."},
    {A_MINOR7, Vibraphone, "C5 - - E5 G5 - F5 E5"},      {D_SEVEN, Vibraphone, "D5 - - C5 - - A4 -"},
    {G_MINOR9, Vibraphone, "Bb4 - A4 Bb4 D5 - - A4"},    {C_NINE, Vibraphone, "G4 - - - . . E4 G4"},

    {F_MAJOR9, Vibraphone, "A4 - - C5 E5 - D5 C5"},      {F_NINE, Vibraphone, "G5 - - F5 - - Eb5 C5"},
    {B_FLAT_MAJOR9, Vibraphone, "D5 - - F5 A5 - G5 F5"}, {E_FLAT_NINE, Vibraphone, "G5 - - F5 - - Db5 -"},
    {A_MINOR7, Vibraphone, "C5 - - E5 - - C5 A4"},       {G_MINOR9, Vibraphone, "Bb4 - - D5 - - A4 -"},
    {C_NINE, Vibraphone, "G4 - A4 Bb4 A4 - G4 -"},       {F_SIX, Vibraphone, "F4 - - - - - . ."},

    {B_FLAT_MAJOR9, Guitar, ". D5 F5 A5 - - F5 -"},      {B_FLAT_MINOR6, Guitar, "G5 - - F5 Db5 - - ."},
    {A_MINOR7, Guitar, ". C5 E5 G5 - - E5 -"},           {A_FLAT_DIMINISHED, Guitar, "F5 - - D5 B4 - - ."},
    {G_MINOR9, Guitar, ". Bb4 D5 F5 - - A5 -"},          {D_SEVEN, Guitar, "F#5 - - Eb5 D5 - C5 -"},
    {G_MINOR9, Guitar, "Bb4 - - D5 - - A4 -"},           {C_NINE, Vibraphone, "G4 - - - . . E4 G4"},
};

/// A waltz for music box and guitar.
constexpr Bar WALTZ[] = {
    {F_SIX, Chime, "C6 - - - A5 C6"},          {A_MINOR7, Chime, "E6 - - - C6 -"},
    {B_FLAT_MAJOR9, Chime, "D6 - - C6 Bb5 -"}, {F_SIX, Chime, "A5 - - - - -"},
    {G_MINOR9, Chime, "Bb5 - - - G5 Bb5"},     {D_MINOR9, Chime, "A5 - F5 - D5 -"},
    {G_MINOR9, Chime, "G5 - A5 - Bb5 -"},      {C_THIRTEEN, Chime, "G5 - - - - -"},

    {F_SIX, Chime, "C6 - - - A5 C6"},          {F_NINE, Chime, "F6 - - - Eb6 -"},
    {B_FLAT_MAJOR9, Chime, "D6 - - C6 Bb5 -"}, {B_FLAT_MINOR6, Chime, "Db6 - - - Bb5 -"},
    {A_MINOR7, Chime, "A5 - C6 - E6 -"},       {G_MINOR9, Chime, "D6 - Bb5 - G5 -"},
    {C_THIRTEEN, Chime, "A5 - - - G5 -"},      {F_SIX, Chime, "F5 - - - - -"},
};

/// The players' places between the speakers, from -1 (left) to 1.
constexpr double LEAD_PAN = 0.2;
constexpr double CHORD_PAN = -0.3;
constexpr double SHAKER_PAN = 0.5;
constexpr double RIM_PAN = -0.45;

/// A stereo mix counted in eighth notes. The bass stays out of the reverb, which would muddy it.
class Stage {
public:
    // An eighth note is half a beat, so 60 / 2 = 30: at 100 beats a minute a step lasts 0.3 s.
    explicit Stage(double beatsPerMinute) : _step(30 / beatsPerMinute) {}

    double Seconds(double steps) const { return steps * _step; }

    void Play(const Signal& sound, double step, double gain, double pan) {
        // Maps -1 to 1 onto a quarter turn. The squares of cosine and sine add up to 1, so a sound
        // keeps its power wherever it sits; in the middle each side gets about 0.71.
        const double angle = (pan + 1) * TAU / 8;
        // Sounds come up to 8 ms late but never early, so nothing starts before time 0. Both sides
        // share one delay and one gain, which keeps the player in place.
        const double at = Seconds(step) + _feel.Between(0, 0.008);
        gain *= _feel.Between(0.9, 1.05);
        Mix(_left, sound, at, gain * std::cos(angle));
        Mix(_right, sound, at, gain * std::sin(angle));
    }

    void PlayLow(const Signal& sound, double step, double gain) { Mix(_low, sound, Seconds(step), gain); }

    // The reverb must come before the wrap, so that its tail also carries over the seam. The two
    // sizes differ so that the sides do not echo alike.
    Channels Loop(double steps) const {
        Channels channels{Reverb(_left, {.seconds = 1.6, .wet = 0.2, .size = 1.25}),
                          Reverb(_right, {.seconds = 1.6, .wet = 0.2, .size = 1.37})};
        for (Signal& channel : channels) {
            Mix(channel, _low, 0);
            channel = Wrapped(channel, Seconds(steps));
        }
        return channels;
    }

private:
    double _step;
    // A fixed seed repeats the same performance on every run, but an added call to Play shifts the
    // draws of all later ones.
    Noise _feel{80};
    Signal _left;
    Signal _right;
    Signal _low;
};

struct Hit {
    double step;
    double held;
};

void BossaChords(Stage& stage, const Harmony& harmony, double start, bool isSecondBar) {
    // Steps and lengths are in eighths: the first chord is held 2.4 * 0.3 = 0.72 s at 100 beats a
    // minute.
    static constexpr Hit PATTERN[2][3] = {{{0, 2.4}, {3, 1.6}, {6, 1.4}}, {{0, 1.2}, {2, 2.2}, {5, 2.4}}};
    for (const Hit& hit : PATTERN[isSecondBar])
        stage.Play(Chord(ElectricPiano, harmony.voicing, stage.Seconds(hit.held)), start + hit.step, 0.5, CHORD_PAN);
}

// Each note is released 0.3 of a step before the next. At 100 beats a minute that is 0.09 s,
// enough for Bass to fade in 0.07, so the low notes do not blur together.
void BossaBass(Stage& stage, const Harmony& harmony, double start) {
    stage.PlayLow(Bass(Hz(harmony.root), stage.Seconds(2.7)), start, 0.3);
    stage.PlayLow(Bass(Hz(harmony.root), stage.Seconds(0.7)), start + 3, 0.19);
    stage.PlayLow(Bass(Hz(harmony.fifth), stage.Seconds(2.7)), start + 4, 0.27);
    stage.PlayLow(Bass(Hz(harmony.fifth), stage.Seconds(0.7)), start + 7, 0.17);
}

void BossaDrums(Stage& stage, double start, bool isSecondBar) {
    // The rhythm spans two bars, three strokes and then two, so bars must alternate.
    static constexpr std::string_view CLAVE[2] = {"x..x..x.", "..x..x.."};
    for (std::uint32_t step = 0; step < 8; ++step) {
        // `start` is a whole number, so each eighth note of the piece gets its own seed and no two
        // shakes are the same.
        const Signal shake = Hiss(6500, 0.014, 0.03, static_cast<std::uint32_t>(start) + step);
        stage.Play(shake, start + step, step % 2 == 0 ? 0.11 : 0.065, SHAKER_PAN);
        if (CLAVE[isSecondBar][step] == 'x') stage.Play(Knock(880), start + step, 0.07, RIM_PAN);
        if (step % 4 == 0) stage.PlayLow(Thud(58), start + step, 0.09);
    }
}

void Bossa(Stage& stage, const Harmony& harmony, double start, bool isSecondBar) {
    BossaChords(stage, harmony, start, isSecondBar);
    BossaBass(stage, harmony, start);
    BossaDrums(stage, start, isSecondBar);
}

// The bass takes the first beat, and guitar and shaker the other two, at steps 2 and 4. The
// unnamed parameter is there to fit Accompaniment.
void Waltz(Stage& stage, const Harmony& harmony, double start, bool /*isSecondBar*/) {
    stage.PlayLow(Bass(Hz(harmony.root), stage.Seconds(4)), start, 0.25);
    for (std::uint32_t step : {2u, 4u}) {
        stage.Play(Chord(Guitar, harmony.voicing, stage.Seconds(1.3), 0.014), start + step, 0.6, CHORD_PAN);
        stage.Play(Hiss(5000, 0.02, 0.05, step), start + step, 0.06, SHAKER_PAN);
    }
}

using Accompaniment = void (*)(Stage&, const Harmony&, double start, bool isSecondBar);

Channels Perform(std::span<const Bar> bars, double beatsPerMinute, Accompaniment accompany) {
    Stage stage(beatsPerMinute);
    double start = 0;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const Bar& bar = bars[i];
        // A plucked note dies sooner than a struck bar, and needs more to carry the tune.
        const double gain = bar.lead == Guitar ? 0.62 : 0.42;
        // The whole phrase is one sound to the Stage, so its notes share one small delay and keep
        // their spacing.
        stage.Play(Phrase(bar.lead, bar.melody, stage.Seconds(1)), start, gain, LEAD_PAN);
        accompany(stage, bar.harmony, start, i % 2 == 1);
        start += static_cast<double>(Steps(bar.melody).size());
    }
    // `start` is now the total length: 24 bars of 8 steps at 0.3 s make 57.6 s for the lounge
    // piece.
    return stage.Loop(start);
}

}

// These recipes are written out in full because they loop and return two channels. Master then
// rotates both channels by the same amount, to begin at a quiet point.
std::vector<Recipe> Music() {
    return {
        {.name = "BGM/BGM_Hotel", .loudness = -14, .make = [] { return Perform(LOUNGE, 100, Bossa); }, .loops = true},
        {.name = "BGM/BGM_Hotel_W", .loudness = -12, .make = [] { return Perform(WALTZ, 100, Waltz); }, .loops = true},
    };
}

}
