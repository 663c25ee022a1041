/*
 * Starts the app on a clock that tests can step and checks start-up, pauses, language, resolution
 * and performance figures. The fixture can put in a cloud kit that holds back the answer to the
 * dependency check until a test delivers it from another thread, which gives a choice of a late
 * answer, a failed one or none. Frames must run after an answer before its effect on the app is
 * read. Tests outside the fixture create no app.
 */
#include "support/AppTest.h"

#include "foundation/logging/ScreenLogPrinter.h"
#include "foundation/performance/FirebasePerformance.h"
#include "foundation/performance/FpsMonitor.h"
#include "foundation/performance/FrameHelper.h"
#include "platform/system/DataFolder.h"
#include "platform/system/Device.h"
#include "platform/system/Files.h"
#include "platform/system/Preferences.h"
#include "platform/system/Screen.h"
#include "platform/system/Window.h"

namespace Quillfern {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using Testing::RunFrames;
using Testing::RunSeconds;
using testing::StartsWith;

/// Answers the dependency check only when told to.
struct SlowCloud final : CloudSdk {
    void CheckAndFixDependenciesAsync(std::function<void(const DependencyStatus&)> onComplete) override {
        // Kept instead of called, so start-up goes on waiting until a test calls it.
        answer = onComplete;
    }
    void SetUserProperty(const std::string& name, const std::string&) override { properties.push_back(name); }
    void AppendToCrashLog(const std::string& text) override { crashLog.push_back(text); }

    std::function<void(const DependencyStatus&)> answer;
    std::vector<std::string> properties;
    std::vector<std::string> crashLog;
};

struct ThreadedStartUp : Testing::AppTest {
    // Has to come before CreateApp, so that start-up asks this kit. Sdks owns the object, and the
    // reference holds until the cloud there is replaced.
    static SlowCloud& UseSlowCloud() {
        Sdks::Current().cloud = std::make_unique<SlowCloud>();
        return static_cast<SlowCloud&>(*Sdks::Current().cloud);
    }

    // The clock moves between the two calls and no frame runs, so the app meets the whole gap at
    // once when it resumes.
    static void PauseFor(double seconds) {
        Application::SetPaused(true);
        Clock().Advance(seconds);
        Application::SetPaused(false);
    }
};

TEST_F(ThreadedStartUp, TakesTwentyFramesAndLeavesItsFiles) {
    CreateApp();
    RunFrames(19);
    EXPECT_FALSE(App::IsInitialized());
    RunFrames();
    EXPECT_TRUE(App::IsInitialized());
    EXPECT_TRUE(App::IsInitedFirebase());
    RunFrames();
    EXPECT_FALSE(Application::IsQuitRequested());

    // The files are looked for after the shutdown, so those written as late as that count too.
    Application::Shutdown();
    for (const char* name :
         {"session_data.json", "device_info.json", "device_installation_info.json", "VQBzAGUAcgBEAGEAdABhAA=="}) {
        EXPECT_TRUE(Files::Exists(DataFolder::Path(name))) << name;
    }
    EXPECT_EQ(Log::ErrorCount(), 0);
    EXPECT_THAT(log.others, ElementsAre()) << "A release logs only errors";
}

TEST_F(ThreadedStartUp, GoesOnAfterSeventeenSecondsWithoutAnAnswer) {
    SlowCloud& cloud = UseSlowCloud();
    CreateApp();
    RunSeconds(17);
    EXPECT_FALSE(App::IsInitialized());
    RunSeconds(0.5);
    EXPECT_TRUE(App::IsInitialized());

    // The join makes sure that the late answer has been delivered before the next frame. Even a
    // good one then sets no user property, as the app has gone on without the kit.
    std::jthread(cloud.answer, CloudSdk::DependencyStatus{.available = true}).join();
    RunFrames();
    EXPECT_THAT(cloud.properties, ElementsAre());
}

TEST_F(ThreadedStartUp, GoesOnAfterAFailedCheckWhoseErrorStaysOnItsThread) {
    SlowCloud& cloud = UseSlowCloud();
    CreateApp();
    RunSeconds(1);
    std::jthread(cloud.answer, CloudSdk::DependencyStatus{.name = "UnavailableOther"}).join();
    RunFrames(2);

    EXPECT_TRUE(App::IsInitialized());
    EXPECT_FALSE(App::IsInitedFirebase());
    // The error logged on the answering thread is counted, but it is not passed on to the kit's
    // crash log.
    EXPECT_EQ(Log::ErrorCount(), 1);
    EXPECT_THAT(cloud.crashLog, ElementsAre());
}

TEST_F(ThreadedStartUp, ASecondAppLeavesNoReceiverBehind) {
    const SlowCloud& cloud = UseSlowCloud();
    CreateApp();
    CreateApp();
    Log::Error("first");
    RunFrames();
    Log::Error("second");
    // If the first app still listened, each error would be in the crash log twice.
    EXPECT_THAT(cloud.crashLog, ElementsAre(StartsWith("first"), StartsWith("second")));
}

TEST_F(ThreadedStartUp, OnlyALongPauseActivatesTheAppAgain) {
    // Release builds log errors alone, so a development build is needed for the activation line to
    // show.
    SetBuild("_dev", true);
    CreateApp();
    RunSeconds(1);
    // Removes the lines of the start-up, so that an activation found below can come only from a
    // pause.
    log.others.clear();
    // The two pauses of 4 and 6 seconds enclose the limit from which a return counts as a new
    // activation.
    PauseFor(4);
    EXPECT_THAT(log.others, Not(Contains("[SocialSdk] ActivateApp")));
    PauseFor(6);
    EXPECT_THAT(log.others, Contains("[SocialSdk] ActivateApp"));
}

TEST_F(ThreadedStartUp, TheMonitorReportsEachFallOnceAndThenItsWindow) {
    // Steps of 0.1 seconds make a steady 10 frames per second, the figure expected in both
    // reports.
    Time::SetClock(std::make_unique<SteppedClock>(0.1));
    CreateApp();
    RunFrames();
    QfPerformance::FpsMonitor monitor;
    std::vector<float> falls;
    std::vector<float> averages;
    monitor.StartMeasurement([&](float, float, float, float average) { averages.push_back(average); },
                             [&](float rate) { falls.push_back(rate); });
    RunSeconds(50);
    monitor.Pause();
    // Paused time must not count. After 50 measured and 60 paused seconds there is no average yet;
    // 51 more bring the measured time to 101 and one report. The rate stays low throughout, yet
    // the fall is reported once.
    RunSeconds(60);
    monitor.Resume();
    EXPECT_THAT(averages, ElementsAre());
    RunSeconds(51);
    EXPECT_THAT(averages, ElementsAre(testing::FloatNear(10, 0.1F)));
    EXPECT_THAT(falls, ElementsAre(10));
}

TEST(App, OnlyAVersionThatEndsInZeroMayBeReleased) {
    EXPECT_TRUE(App::IsReleasableVersion("1.4.0"));
    // Three parts are required and the last must be the text "0": "1.4.00" would pass if it were
    // compared as a number.
    for (const char* version : {"1.4.1", "1.0", "1.4.0.0", "1.4.00"})
        EXPECT_FALSE(App::IsReleasableVersion(version)) << version;
}

TEST(App, AnUnknownStoredLanguageIsEnglishAndOnlyAChangeIsStored) {
    Preferences::SetInt("qa_l", 99);
    // 99 is read as English, so setting English next is no change, whereas Korean is one and gets
    // stored.
    EXPECT_EQ(App::Language(), SystemLanguage::English);
    App::SetLanguage(SystemLanguage::English);
    EXPECT_FALSE(App::IsChangedLanguage());
    App::SetLanguage(SystemLanguage::Korean);
    EXPECT_TRUE(App::IsChangedLanguage());
    EXPECT_EQ(Preferences::GetInt("qa_l"), 23);
}

TEST(App, AResolutionKeepsTheProportionsAndNeverEnlarges) {
    const auto window = Window::Quiet(1080, 2400);
    App::SetResolution(App::ResolutionType::_540);
    // The width shrinks from 1080 to 540 and the height by the same half, from 2400 to 1200. The
    // request for 720 then exceeds the present width and is ignored.
    EXPECT_EQ(Screen::Size(), Vec2(540, 1200));
    App::SetResolution(App::ResolutionType::_720);
    EXPECT_EQ(Screen::Size(), Vec2(540, 1200));
}

TEST(FrameHelper, DropsTheStartUpAndPausesFromItsFigures) {
    RunSeconds(2);
    FrameHelper::Init(true, 10);
    const auto& line = ScreenLogPrinter::Instance().GetPrinterHandler("FPS");
    RunFrames(10);
    // A minimum above the maximum cannot come from measured frames: these are the starting values,
    // so the first frames have not counted towards either.
    EXPECT_EQ(line.Log(), "MIN: 300,  MAX: 0,  AVG: 54");
    RunFrames();
    Application::SetPaused(true);
    // Taken as one frame, these 30 seconds would pull MIN down to almost 0; the expected line
    // stays at 60.
    dynamic_cast<SteppedClock&>(Time::Clock()).Advance(30);
    Application::SetPaused(false);
    RunFrames(2);
    EXPECT_EQ(line.Log(), "MIN: 60,  MAX: 60,  AVG: 60");
}

TEST(FirebasePerformance, TracesOnAndroidAndOnlyWarnsElsewhere) {
    const Testing::LogCapture log;
    // Away from Android the trace is still remembered by name: the first stop finds it and warns
    // that it could not be stopped, the second no longer finds it.
    FirebasePerformance::StartTrace("Load");
    FirebasePerformance::StopTrace("Load");
    FirebasePerformance::StopTrace("Load");
    // From here on the calls reach the native bridge, whose log lines show their order: get the
    // instance, create the trace, start it, then count.
    Device::Use({.platform = RuntimePlatform::Android});
    FirebasePerformance::StartTrace("Load");
    FirebasePerformance::IncrementMetric("Load", "rooms", 2);

    EXPECT_THAT(
        log.others,
        ElementsAre("Firebase Performance Monitoring is only supported on Android.",
                    StartsWith("Trace 'Load' could not be started."), StartsWith("Trace 'Load' could not be stopped."),
                    "Trace 'Load' does not exist.", StartsWith("[NativeBridge] class"), "[NativeBridge] getInstance",
                    "[NativeBridge] newTrace Load", "[NativeBridge] start", "[NativeBridge] incrementMetric rooms 2"));
}

}
}
