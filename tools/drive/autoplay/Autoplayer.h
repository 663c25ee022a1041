#pragma once

#include "drive/autoplay/Housekeeping.h"
#include "drive/autoplay/Reception.h"
#include "drive/autoplay/Supplying.h"

namespace Orvanstead::Drive {

/// Plays as a diligent player, from wherever the game stands. It checks what each step should bring about and throws
/// `Failure` when that does not happen, so that a fault in the game stops it.
class Autoplayer {
public:
    /// Without it the hotel stays as it is.
    enum class Growth { Buy, None };

    explicit Autoplayer(Driver& driver, Growth growth = Growth::Buy) : _driver(driver), _growth(growth) {}

    /// Until that many more days have begun. Returns all that this autoplayer has done so far.
    Tally Play(int days);
    /// Does the next chore, ends the day after closing time, or waits a moment.
    void PlayOneTurn();
    /// Presses the button that ends the day, confirms the summary, and waits for the morning.
    void EndDay();
    /// Waits until the hotel has loaded and its day has begun.
    static void AwaitHotel(Driver& driver);

private:
    /// Gets out of whatever a player left open, and into the lobby.
    void Settle();
    bool DoChore();

    Driver& _driver;
    Growth _growth;
    Tally _tally;
    Reception _reception{_driver, _tally};
    Housekeeping _housekeeping{_driver, _tally};
    Supplying _supplying{_driver, _tally};
    bool _isSettled = false;
};

}
