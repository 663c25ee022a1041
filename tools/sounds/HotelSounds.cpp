/*
 * Builds the noises of cleaning and using a hotel by stacking simple sounds in Layers, where an
 * entry gives a start in seconds, a gain and a signal. HotelSounds pairs each builder with a name
 * and a loudness. Master runs the builder later and scales the whole result, so the gains inside a
 * sound count relative to each other. The seeds 40 to 61 are each used once here, so no two noises
 * share a take.
 */
#include <algorithm>
#include <cmath>

#include "sounds/Filter.h"
#include "sounds/Foley.h"
#include "sounds/Instruments.h"
#include "sounds/Recipe.h"
#include "sounds/Reverb.h"

namespace Sounds {
namespace {

constexpr Room BEDROOM{.seconds = 0.35, .wet = 0.15};

Signal Toss() { return Layers({{0, 1, Whoosh(380, 1900, 0.28, 40)}, {0.06, 0.3, Whoosh(2600, 900, 0.26, 41)}}); }

Signal LitterBinned() {
    return Layers({{0, 0.9, Crinkle(2400, 230, 0.24, 42)}, {0.13, 1, Pop(Hz("F4"), Hz("F5"), 0.12)}});
}

// The scrape lasts 0.27 s and the knock comes at 0.25, so the drawer is still sliding when it hits
// its stop.
Signal DrawerShut() {
    return Reverb(
        Layers({{0, 0.6, Scrape({90, 170, 430, 0.9}, 0.27, 43)}, {0.25, 1, Knock(230)}, {0.29, 0.25, Click(1500)}}),
        BEDROOM);
}

Signal BedMade() {
    return Layers({{0, 0.9, Whoosh(600, 1700, 0.24, 44, 0.7)},
                   {0.2, 0.7, Whoosh(1400, 450, 0.3, 45, 0.15)},
                   {0.2, 0.7, Thud(150)},
                   {0.42, 0.5, Thud(175)},
                   {0.42, 0.3, Hiss(900, 0.004, 0.03, 46)}});
}

/// The lid drops and the water runs.
Signal ToiletFlushed() {
    // The fixed seed gives the same bubbles on every run. They start 0.02 to 0.07 s apart, so 0.8
    // s holds roughly 12 to 40 of them, and one more draw in the loop would change all that
    // follow.
    Noise chance(47);
    Signal bubbles;
    for (double at = 0; at < 0.8; at += chance.Between(0.02, 0.07)) {
        const double hz = chance.Between(350, 900);
        Mix(bubbles, Pop(hz, hz * 1.6, 0.06), at, Swell(at / 0.8, 0.3));
    }
    return Reverb(Layers({{0, 1, Knock(520)},
                          {0.07, 0.4, Knock(560)},
                          {0.08, 0.7, Whoosh(2200, 650, 1.1, 48, 0.2)},
                          {0.2, 0.45, bubbles}}));
}

Signal CurtainDrawn() {
    Noise chance(49);
    Signal rings;
    for (double at = 0; at < 0.4; at += chance.Between(0.015, 0.045))
        Mix(rings, Click(chance.Between(2800, 4200)), at, Swell(at / 0.4, 0.6));
    return Layers({{0, 1, Whoosh(900, 2800, 0.5, 50, 0.5)}, {0.03, 0.5, rings}});
}

Signal ChairStraightened() {
    return Reverb(
        Layers({{0, 0.8, Scrape({110, 190, 340, 0.35}, 0.26, 51)}, {0.25, 1, Knock(310)}, {0.32, 0.6, Knock(350)}}),
        BEDROOM);
}

Signal TablePushed() {
    return Reverb(
        Layers({{0, 0.9, Scrape({95, 60, 240, 0.6}, 0.42, 52)}, {0.39, 0.7, Thud(120)}, {0.39, 0.9, Knock(200)}}),
        BEDROOM);
}

/// A cloth there and back, with a squeak of clean.
Signal Wipe() {
    Phase phase;
    constexpr double SQUEAK = 0.13;
    // The phase is carried from sample to sample, so the samples must be rendered in order. The
    // pitch climbs from 1150 to 1750 Hz while a 55 Hz wobble moves it up to 45 Hz either way,
    // which roughens the tone.
    const Signal squeak = Render(SQUEAK, [&](double t) {
        return std::sin(phase.Advance(Glide(1150, 1750, t / SQUEAK) + 45 * std::sin(TAU * 55 * t))) * Swell(t / SQUEAK);
    });
    return Layers({{0, 1, Whoosh(900, 1900, 0.2, 53)}, {0.17, 0.8, Whoosh(1900, 1000, 0.2, 54)}, {0.06, 0.6, squeak}});
}

Signal Sweep() {
    return Layers({{0, 1, Whoosh(2000, 4200, 0.32, 55, 0.3)},
                   {0, 0.5, Crinkle(4500, 1500, 0.3, 56)},
                   {0, 0.4, Whoosh(500, 900, 0.25, 57)}});
}

Channels Blower() {
    constexpr double SECONDS = 3;
    constexpr double OVERLAP = 0.5;
    constexpr double MOTOR_HZ = 175; // A whole number of turns fits the loop.
    Noise noise(58);
    Filter rush;
    Filter nozzle;
    // Half a second too much is rendered, for Wrapped to fold over the start. At t = 0.1 the
    // squared share is 0.2 and at t = 3.1 it is 0.8, which add up to 1. The nozzle's sweep takes
    // one second a turn, so it also meets itself at the seam.
    const Signal air = Render(SECONDS + OVERLAP, [&](double t) {
        // The ends overlap once wrapped; square roots keep the power of the two noises steady.
        const double share = std::sqrt(std::min({1.0, t / OVERLAP, (SECONDS + OVERLAP - t) / OVERLAP}));
        const double white = noise.Next();
        return share * (rush.Low(white, 1300) + 0.5 * nozzle.Band(white, 2300 + 150 * std::sin(TAU * t), 4));
    });
    // The motor is not wrapped: 175 Hz for 3 s is 525 whole turns, so its end meets its start.
    // Changing either number must keep the product whole.
    return {Layers({{0, 1, Wrapped(air, SECONDS)}, {0, 0.35, Motor(MOTOR_HZ, SECONDS)}})};
}

Signal DoorOpened() {
    return Reverb(Layers({{0, 0.6, Click(1250)},
                          {0.07, 0.9, Click(900)},
                          {0.07, 1, Knock(210)},
                          {0.14, 0.22, Scrape({170, 290, 620, 0.06}, 0.3, 59)},
                          {0.1, 0.3, Whoosh(260, 620, 0.45, 60)}}),
                  BEDROOM);
}

Signal Hammering() {
    // One pitch sets all three layers: at 330 Hz the thud is at 165 and the ring of metal at 1650.
    const auto blow = [](double hz) {
        return Layers({{0, 1, Knock(hz)}, {0, 0.6, Thud(hz / 2)}, {0, 0.2, Coin(hz * 5)}});
    };
    return Reverb(Layers({{0, 1, blow(330)}, {0.15, 0.9, blow(350)}, {0.3, 1, blow(392)}}),
                  {.seconds = 0.5, .wet = 0.25});
}

/// A coin goes in, the machine beeps and whirs, and a can tumbles into the tray.
Signal CanBought() {
    const auto can = [](double hz) {
        return Layers({{0, 1, Modal(hz, {{1, 1, 0.05}, {2.2, 0.6, 0.04}, {3.6, 0.4, 0.03}, {5.9, 0.2, 0.02}})},
                       {0, 0.8, Thud(130)}});
    };
    // The motor runs from 0.55 to 1.2 s, fading out just as the can first lands. The later hits
    // are softer and closer together, as in a tumble.
    return Reverb(Layers({{0, 0.4, CoinShower(3, 0.25, 61)},
                          {0.36, 0.3, Phrase(Vibraphone, "C6 F6", 0.09)},
                          {0.55, 0.22, Faded(Motor(110, 0.65), 0.1, 0.12)},
                          {1.2, 1, can(390)},
                          {1.34, 0.6, can(450)},
                          {1.43, 0.3, can(420)}}),
                  BEDROOM);
}

}

std::vector<Recipe> HotelSounds() {
    return {
        Effect("Trash_Woosh", -19, Toss),
        Effect("Trash_Removable", -19, LitterBinned),
        Effect("Trash_BedDrawer", -20, DrawerShut),
        Effect("Trash_Bed", -20, BedMade),
        Effect("Trash_Toilet_Chair", -20, ToiletFlushed),
        Effect("Trash_Curtain", -18, CurtainDrawn),
        Effect("Trash_MovingFurniture1", -21, ChairStraightened),
        Effect("Trash_MovingFurniture2", -21, TablePushed),
        Effect("Cleaning_Wipe", -12, Wipe),
        Effect("Cleaning_Sweep", -14, Sweep),
        {.name = "Cleaning_Blower", .loudness = -17, .make = Blower, .loops = true},
        Effect("Door_Open", -21, DoorOpened),
        Effect("Expand_Room2", -14, Hammering),
        Effect("VendingMachine", -20, CanBought),
    };
}

}
