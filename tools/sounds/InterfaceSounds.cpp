/*
 * Builds the short sounds of buttons, money and mistakes from clicks, pops and brief notes.
 * InterfaceSounds lists them as recipes, and the small lambdas there fix the arguments of builders
 * that serve several variants.
 */
#include "sounds/Foley.h"
#include "sounds/Instruments.h"
#include "sounds/Recipe.h"

namespace Sounds {
namespace {

/// A till key going down and coming back.
Signal TillKey(double clickHz, std::string_view note) {
    // A length of 0 is fine for Marimba, which still decays over 0.06 s. The key comes back 1.3
    // times higher: 1700 Hz, then 2210.
    return Layers({{0, 1, Click(clickHz)}, {0, 0.6, Marimba(Hz(note), 0)}, {0.055, 0.35, Click(clickHz * 1.3)}});
}

Signal MouseButton() {
    return Layers({{0, 1, Click(2900)}, {0.045, 0.6, Click(3500)}, {0.01, 0.5, Pop(Hz("C6"), Hz("F6"), 0.08)}});
}

Signal Select() { return Layers({{0, 1, Pop(Hz("C5"), Hz("A5"), 0.09)}, {0, 0.3, Click(1900)}}); }

// The coins start at 0.07 s, just after the second note at 0.065.
Signal Buy() {
    return Layers(
        {{0, 0.6, Click(1500)}, {0, 1, Phrase(Chime, "C6 F6 -", 0.065)}, {0.07, 0.35, CoinShower(3, 0.14, 3)}});
}

/// A soft "uh-uh" rather than a buzzer.
Signal Refusal() {
    // Both pairs are tritones, the second three semitones lower, and a strum of 0 strikes the two
    // notes together.
    return Layers(
        {{0, 0.9, Chord(ElectricPiano, "Eb4 A4", 0.04, 0)}, {0.15, 1, Chord(ElectricPiano, "C4 F#4", 0.14, 0)}});
}

Signal CoinOnDesk() {
    return Layers({{0, 1, Coin(3050)}, {0, 0.3, Knock(620)}, {0.07, 0.55, Coin(3080)}, {0.115, 0.3, Coin(3060)}});
}

// Uses `seed` and the two after it, so callers must leave gaps, as 10, 20 and 30 do.
Signal BillOnDesk(double hz, double seconds, std::uint32_t seed) {
    return Layers({{0, 1, Crinkle(hz, 420, seconds, seed)},
                   {0, 0.6, Whoosh(hz / 3, hz, seconds, seed + 1)},
                   {seconds * 0.55, 0.35, Hiss(hz / 5, 0.003, 0.014, seed + 2)}});
}

/// Low and short, because each further item of a stack plays it higher.
Signal PickUp() { return Layers({{0, 1, Pop(Hz("C4"), Hz("A4"), 0.11)}, {0, 0.25, Knock(420)}}); }

}

std::vector<Recipe> InterfaceSounds() {
    return {
        Effect("Cashier_Button_Click1", -22, [] { return TillKey(1700, "C6"); }),
        Effect("Cashier_Button_Click2", -22, [] { return TillKey(2050, "D6"); }),
        Effect("Computer_Button_Click", -23, MouseButton),
        Effect("Click_Button_Select", -22, Select),
        Effect("Click_Button_Buy", -18, Buy),
        Effect("Wrong_Input", -14, Refusal),
        Effect("Cash_Coin_Button", -23, CoinOnDesk),
        Effect("Cash_Paper_Button1", -18, [] { return BillOnDesk(3000, 0.2, 10); }),
        Effect("Cash_Paper_Button2", -18, [] { return BillOnDesk(3900, 0.16, 20); }),
        Effect("Cash_Paper_Button3", -18, [] { return BillOnDesk(2300, 0.26, 30); }),
        Effect("PickUp", -22, PickUp),
    };
}

}
