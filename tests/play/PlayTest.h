#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "drive/PreparedHotel.h"
#include "drive/autoplay/Autoplayer.h"
#include "drive/autoplay/Habits.h"
#include "support/LogCapture.h"

namespace Orvanstead::Drive {

inline constexpr Game::Options UPRIGHT{.width = 720, .height = 1280};

/// The whole game, played through `driver`. The test fails if an error is logged before the game has quit.
///
/// What must come about is waited for with `Expect` or `Await`, which fail with what was waited for.
class PlayTest : public testing::Test {
protected:
    /// From whatever the data folder holds, which is a new game unless saves were written. Returns once the hotel is
    /// open.
    void Start(const Game::Options& options = {}) {
        driver.emplace(options);
        Autoplayer::AwaitHotel(*driver);
    }

    void StartFrom(const PreparedHotel& hotel, const Game::Options& options = {}) {
        hotel.Write();
        Start(options);
    }

    void TearDown() override {
        driver.reset();
        EXPECT_EQ(log.errors, std::vector<std::string>());
    }

    Testing::LogCapture log;
    std::optional<Driver> driver;
};

/// What the shop asks for all that the hotel has, apart from its first room.
Money HotelWorth();

/// The first active object with a behaviour of that class and one of those names.
Ref<Object> FindNamed(std::string_view className, std::initializer_list<std::string_view> names);

}
