#include "bench/BusyHotel.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/render/Graphics.h"
#include "platform/system/Application.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead::Bench {
namespace {

constexpr double MORNING_SECONDS = 150;
constexpr Money SAVINGS = Money::Dollars(5000);
/// The quality has settled once it has held this long, and is taken as it is after the longest wait.
constexpr double SETTLED_SECONDS = 4;
constexpr double LONGEST_SETTLING_SECONDS = 30;

Game::Options Prepare(int rooms, Game::Mode mode, int day, int width, int height) {
    Drive::PreparedHotel{.rooms = rooms, .spareLevels = 1, .day = day, .money = SAVINGS}.Write();
    return {.mode = mode, .width = width, .height = height};
}

}

BusyHotel::BusyHotel(int rooms, Game::Mode mode, int day, int width, int height)
    : _driver(Prepare(rooms, mode, day, width, height)) {
    PlayFor(MORNING_SECONDS);
}

void BusyHotel::PlayFor(double seconds) {
    for (const double end = Time::Now() + seconds; Time::Now() < end;) _player.PlayOneTurn();
}

void BusyHotel::PlayUntilClosingTime() {
    while (Facade_GameProgress::GameMinute() < GlobalGameSettings::HotelCloseHour * 60) _player.PlayOneTurn();
}

void BusyHotel::PlayUntilDay(int day) {
    while (Facade_GameProgress::GameDay() < day) _player.PlayOneTurn();
    Drive::Autoplayer::AwaitHotel(_driver);
}

void BusyHotel::WarmUpRenderer() {
    Graphics::SetSkipsFrames(false);
    // The first is the long one that the loading cover hides.
    Graphics::DrawFrame();
    // The game stands still meanwhile, so that what is timed afterwards is the same on every machine.
    for (const Cost start = Cost::Now(); (Cost::Now() - start).wall < WARM_UP_SECONDS;) Graphics::DrawFrame();
}

void BusyHotel::SettleQuality(double frameSeconds) {
    Application::SetTargetFrameRate(static_cast<int>(std::lround(1 / frameSeconds)));
    Graphics::SetAdaptsQuality(true);
    for (const Cost start = Cost::Now(); (Cost::Now() - start).wall < LONGEST_SETTLING_SECONDS;) {
        _driver.Step();
        if (Graphics::Adaptation().SecondsAtLevel() >= SETTLED_SECONDS) return;
    }
}

Measurement BusyHotel::Measure(const std::function<void()>& act, const std::function<bool()>& counts) {
    Measurement result;
    Cost start;
    Tracked listener;
    _driver.BeforeFrame.Add(&listener, [&] { start = Cost::Now(); });
    _driver.AfterFrame.Add(&listener, [&] {
        if (counts()) result.AddFrame(Cost::Now() - start);
    });
    act();
    return result;
}

}
