/*
 * Gives tests of the application object surroundings they control: overridden settings, a clock
 * they can set and a captured log. The fixture leaves CreateApp to the test, so build, endpoint
 * and calendar values can be put in place before it. Work on other threads is awaited with
 * Eventually, which sleeps between checks and runs no frames.
 */
#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "foundation/settings/BuildSetting.h"
#include "foundation/settings/Endpoints.h"
#include "foundation/startup/App.h"
#include "platform/core/Clock.h"
#include "platform/system/Application.h"
#include "platform/system/SettingsAssets.h"
#include "platform/system/http/Http.h"
#include "platform/system/sdk/Sdks.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace Testing {

/// For tests of the application object and its services. Ends with the quit that joins their threads.
class AppTest : public testing::Test {
protected:
    void TearDown() override {
        Platform::Http::CancelAll();
        Platform::Application::Shutdown();
        // Comes last, so the quit still runs with the SDKs that the test used.
        Platform::Sdks::Current() = Platform::Sdks::Local();
    }

    static void CreateApp() { Platform::Object::Create("App").Add<Quillfern::App>(); }

    static void SetBuild(const char* member, Platform::Json value) {
        Platform::SettingsAssets::Override(Quillfern::BuildSetting::RESOURCE_PATH, member, std::move(value));
    }

    static void SetEndpoint(const char* member, const std::string& value) {
        Platform::SettingsAssets::Override(Quillfern::Endpoints::RESOURCE_PATH, member, value);
    }

    // Throws std::bad_cast when the process runs on a clock of another kind.
    static Platform::SteppedClock& Clock() { return dynamic_cast<Platform::SteppedClock&>(Platform::Time::Clock()); }

    static void SetCalendar(const char* instant) {
        const auto epoch = Platform::DateTime::FromUnixMilliseconds(0);
        // Rounded, because a product such as 1999.9999 would lose a millisecond if it were cut.
        Clock().SetUtcMilliseconds(std::llround(Platform::DateTime::ParseIso(instant)->SecondsSince(epoch) * 1000));
    }

    /// Gives other threads real time to make the condition true.
    template <class Condition>
    [[nodiscard]] static testing::AssertionResult Eventually(std::string_view what, Condition isMet) {
        constexpr double LIMIT_SECONDS = 20;
        const auto now = [] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        };
        return Waited(what, LIMIT_SECONDS, isMet, now,
                      [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
    }

    // Lives until after TearDown, so it also holds what the quit logs.
    LogCapture log;
};

}
