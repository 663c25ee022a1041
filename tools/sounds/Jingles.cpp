/*
 * Builds the short tunes that mark a success, a new day or a hint, by laying phrases and chords
 * over a few noises and putting the whole in a reverb. Layers start at fixed times worked out from
 * the steps of the tune, so a change of step or melody means moving the chords and glints too.
 * Master later trims the tail of the reverb where it becomes inaudible.
 */
#include "sounds/Foley.h"
#include "sounds/Instruments.h"
#include "sounds/Recipe.h"
#include "sounds/Reverb.h"

// Every jingle is in F major, the key of the hotel music that it is heard over.
namespace Sounds {
namespace {

constexpr Room HALL{.seconds = 1.1, .wet = 0.2};

Signal DeskBell() {
    // The two lowest modes lie 0.4% apart and beat against each other, about five or six times a
    // second at this pitch, which gives the shimmer of a real bell.
    const Signal bell = Modal(Hz("F6"), {{1, 1, 0.3}, {1.004, 0.5, 0.34}, {2.61, 0.35, 0.14}, {4.8, 0.15, 0.05}});
    return Reverb(Layers({{0, 0.6, Marimba(Hz("C5"), 0.1)}, {0.08, 0.3, Click(2400)}, {0.08, 1, bell}}));
}

Signal CashRegister() {
    return Reverb(Layers({{0, 0.6, Click(1300)},
                          {0.01, 0.35, Whoosh(1500, 4200, 0.1, 4)},
                          {0.09, 1, Chord(Chime, "A6 C7 F7", 0.45, 0.012)},
                          {0.09, 0.4, Knock(260)},
                          {0.15, 0.45, CoinShower(6, 0.3, 5)}}));
}

Signal Spotless() {
    return Reverb(Layers({{0, 1, Phrase(Chime, "F5 A5 C6 G6 A6 - - -", 0.06)},
                          {0, 0.15, Whoosh(2500, 6500, 0.4, 6)},
                          {0.3, 0.25, Sparkle(6, 0.4, 7)}}),
                  HALL);
}

Signal Fanfare() {
    constexpr double STEP = 0.095;
    // Counting from 0, C6 falls on step 3 and F6 on step 8, where the two chords below come in.
    // The first is a C seventh, which pulls towards the F chord under the last note.
    constexpr std::string_view TUNE = "C5 F5 A5 C6 - A5 C6 - F6 - - - - - -";
    return Reverb(Layers({{0, 0.8, Phrase(Marimba, TUNE, STEP)},
                          {0, 0.5, Phrase(Guitar, TUNE, STEP)},
                          {3 * STEP, 0.5, Chord(ElectricPiano, "C4 G4 Bb4 E5", 0.35)},
                          {8 * STEP, 0.7, Chord(ElectricPiano, "F3 C4 A4 C5 F5", 0.8)},
                          {9 * STEP, 0.25, Sparkle(9, 0.7, 8)}}),
                  HALL);
}

Signal PriceRaised() {
    // The last note, F6, is on step 3, at 0.06 + 3 * 0.07 = 0.27 s, and the chime joins it there.
    return Reverb(Layers({{0, 0.5, Pop(Hz("F4"), Hz("F5"), 0.2)},
                          {0.06, 1, Phrase(Marimba, "A5 C6 D6 F6 - - -", 0.07)},
                          {0.27, 0.35, Chime(Hz("C7"), 0.3)}}));
}

Signal RoomUpgraded() {
    // The run's eight notes take 0.36 s, so the chord at 0.38 arrives as its goal.
    return Reverb(Layers({{0, 0.7, Phrase(Guitar, "F4 G4 A4 C5 D5 F5 G5 A5", 0.045)},
                          {0.38, 1, Chord(Vibraphone, "F5 A5 C6 E6", 0.6, 0.015)},
                          {0.45, 0.25, Sparkle(7, 0.5, 9)}}),
                  HALL);
}

/// Follows the hammering, at times within a frame, so it swells in behind it.
Signal Unveiled() {
    // The short C chord leads home to the long F chord at 0.46 s.
    return Reverb(Layers({{0, 0.25, Whoosh(500, 3500, 0.4, 11, 0.8)},
                          {0.3, 0.8, Chord(Guitar, "C4 G4 C5 E5", 0.08)},
                          {0.46, 1, Chord(Guitar, "F3 C4 F4 A4 C5 F5", 0.7, 0.012)},
                          {0.48, 0.5, Chime(Hz("A6"), 0.6)}}),
                  HALL);
}

Signal Birdsong() {
    return Layers(
        {{0, 0.7, Pop(2700, 3900, 0.07)}, {0.1, 1, Pop(2900, 4200, 0.07)}, {0.22, 0.8, Pop(4100, 3000, 0.12)}});
}

Signal Morning() {
    // The held C6, the guitar and the birds all finish at about 1.4 s, before their tails.
    return Reverb(Layers({{0, 1, Phrase(Vibraphone, "F5 A5 G5 C6 - - -", 0.2)},
                          {0, 0.5, Chord(Guitar, "F3 C4 G4 A4", 1.4, 0.05)},
                          {1.05, 0.16, Birdsong()}}),
                  HALL);
}

Signal Evening() {
    // F5 is on step 4, at 4 * 0.17 = 0.68 s, together with the closing F chord.
    return Reverb(Layers({{0, 1, Phrase(Chime, "D6 C6 A5 G5 F5 - - - - -", 0.17)},
                          {0, 0.5, Chord(ElectricPiano, "Bb3 D4 F4 A4", 0.6, 0.02)},
                          {0.68, 0.6, Chord(ElectricPiano, "F3 C4 E4 A4", 1.1, 0.03)}}),
                  HALL);
}

Signal HintShown() {
    return Reverb(Layers({{0, 1, Pop(Hz("F4"), Hz("C6"), 0.12)}, {0.08, 0.6, Marimba(Hz("G6"), 0.15)}}));
}

Signal HintDone() {
    return Reverb(Layers({{0, 0.8, Chord(Marimba, "E5 G5", 0.1, 0)}, {0.12, 1, Chord(Vibraphone, "A5 C6", 0.25, 0)}}));
}

}

std::vector<Recipe> Jingles() {
    return {
        Effect("RoomNumber_Success", -14, DeskBell),
        Effect("Paying_Success", -13, CashRegister),
        Effect("Cleaning_Success", -19, Spotless),
        Effect("LevelUp", -17, Fanfare),
        Effect("Upgrade_Room_Price", -16, PriceRaised),
        Effect("Upgrade_Room_Level", -18, RoomUpgraded),
        Effect("Expand_Room1", -13, Unveiled),
        Effect("New_Day", -17, Morning),
        Effect("Day_Summary", -15, Evening),
        Effect("OnBoarding_Pop", -20, HintShown),
        Effect("OnBoarding_Done", -18, HintDone),
    };
}

}
