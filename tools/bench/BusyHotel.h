#pragma once

#include <functional>

#include "bench/Measurement.h"
#include "drive/Driver.h"
#include "drive/PreparedHotel.h"
#include "drive/autoplay/Autoplayer.h"

namespace Orvanstead::Bench {

/// How long the renderer runs before anything is timed: it compiles its shaders on first use.
inline constexpr double WARM_UP_SECONDS = 2;

/// A hotel in full play: it opens with rooms of every level and all amenities, and is played through the morning.
class BusyHotel {
public:
    /// It opens on `day`, as a prepared hotel does unless told otherwise, in a window of that size.
    BusyHotel(int rooms, Game::Mode mode, int day = Drive::PreparedHotel{}.day, int width = 1280, int height = 720);

    Drive::Driver& Driver() { return _driver; }
    void PlayFor(double seconds);
    void PlayUntilClosingTime();
    /// Through the days in between, until the hotel has opened on that day.
    void PlayUntilDay(int day);
    /// From here on every frame is drawn to the last pixel.
    void WarmUpRenderer();
    /// From here on the world is drawn as finely as there is time for in frames of `frameSeconds`, as in a window.
    /// Returns once the quality has held for a while.
    void SettleQuality(double frameSeconds);

    /// Times the game's frames that run within `act`, without the player's thinking between them.
    /// A frame is left out unless `counts` holds after it.
    Measurement Measure(
        const std::function<void()>& act, const std::function<bool()>& counts = [] { return true; });

private:
    Drive::Driver _driver;
    Drive::Autoplayer _player{_driver, Drive::Autoplayer::Growth::None};
};

}
