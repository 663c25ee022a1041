/*
 * Checks the records that the services keep in files: sessions and play time, installation, device
 * and player. Tests set the calendar or move the clock by hand, so dates and pauses are exact, and
 * several store a record first to see what a service makes of it. The session tests share their
 * tracker with a ticking thread and wait for its ticks, while the others call the services
 * directly.
 */
#include "foundation/files/FileSaveUtil.h"
#include "platform/system/Files.h"
#include "platform/system/WallClock.h"
#include "services/device/DeviceInfoManager.h"
#include "services/device/DeviceInstallationInfo.h"
#include "services/session/SessionFileManager.h"
#include "services/session/SessionTimeTracker.h"
#include "services/session/TimeTracker.h"
#include "services/user/User.h"
#include "support/AppTest.h"

namespace Quillfern {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;
using testing::StartsWith;

constexpr const char* UUID = "[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}";

Json Stored(const std::string& path) { return Json::Parse(Files::Read(path)); }

struct ThreadedSessions : Testing::AppTest {
    /// Starts on that file and quits after the first tick, which comes at once.
    static SessionData RunOn(const char* file) {
        SetCalendar("2024-05-02T09:00:00Z");
        if (file) Files::Replace(SessionFileManager::FilePath(), file);
        SessionTimeTracker::Initialize();
        SessionTimeTracker::Quit();
        return SessionFileManager::LoadSessionData().value();
    }

    // A record made complete at the current time and with its first session begun, so its session
    // count is 1.
    static SessionData NewRecord() {
        SessionData record;
        record.Complete(WallClock::UtcNow());
        record.BeginSession(WallClock::UtcNow());
        return record;
    }

    // Waits until the other thread has changed the total. The result must be checked, because
    // after a failed wait the later comparisons would mean nothing.
    [[nodiscard]] static bool Ticks(const TimeTracker& ticker) {
        const std::string before = ticker.Snapshot().totalPlayTime;
        return Eventually("the play time to grow", [&] { return ticker.Snapshot().totalPlayTime != before; });
    }
};

TEST_F(ThreadedSessions, TheFirstStartWritesTheWholeRecord) {
    EXPECT_THROW(SessionTimeTracker::GetSessionCount(), std::logic_error);
    EXPECT_THAT(RunOn(nullptr).sessionId, MatchesRegex(UUID));
    // The id differs on every run, so it is blanked here and only its form is checked above. The
    // single tick accounts for the one second in each total.
    EXPECT_EQ(Stored(SessionFileManager::FilePath()).Set("sessionId", "").Compact(),
              R"({"sessionStartTime":"2024-05-02T09:00:00.0000000Z","elapsedTime":"00:00:01","sessionCount":1,)"
              R"("sessionId":"","todayPlayTime":"00:00:01","totalPlayTime":"00:00:01","userTotalPlayTime":"00:00:01",)"
              R"("currentDate":"2024-05-02","lastSessionEndTime":"2024-05-02T09:00:00.0000000Z"})");
}

TEST_F(ThreadedSessions, ARestartGoesOnAndCountsDamageAsZero) {
    // Three fields are damaged or absent: "soon" is no duration, the start time is a number, and
    // the user's total is missing. The sound total of 1.23:59:59 plus the one-second tick rolls
    // over to 2.00:00:00.
    const SessionData record = RunOn(R"({"sessionId": "kept", "sessionCount": 3, "currentDate": "2024-05-02",
        "elapsedTime": "01:00:00", "todayPlayTime": "soon", "totalPlayTime": "1.23:59:59", "sessionStartTime": 5})");
    EXPECT_EQ(record.sessionId, "kept");
    EXPECT_EQ(record.sessionCount, 4);
    EXPECT_EQ(record.totalPlayTime, "2.00:00:00");
    // The elapsed time was valid but starts again with the new session, and the other two count
    // from zero, so one tick makes each of them one second.
    for (const auto& restarted : {record.elapsedTime, record.todayPlayTime, record.userTotalPlayTime})
        EXPECT_EQ(restarted, "00:00:01");
}

TEST_F(ThreadedSessions, AStartOnANewDayBeginsItsCountsAfresh) {
    // The stored date is the day before the calendar's, so its 3 sessions and 2 hours do not carry
    // over.
    const SessionData record =
        RunOn(R"({"sessionCount": 3, "currentDate": "2024-05-01", "todayPlayTime": "02:00:00"})");
    EXPECT_EQ(record.sessionCount, 1);
    EXPECT_EQ(record.todayPlayTime, "00:00:01");
}

TEST_F(ThreadedSessions, OnlyALongPauseBeginsASession) {
    TimeTracker ticker(NewRecord(), 1);
    // The limit for a new session lies between these two pauses. The counts add up: four minutes
    // leave the count at 1, and six raise it to 2.
    for (const auto& [minutes, sessions] : {std::pair{4, 1}, {6, 2}}) {
        ASSERT_TRUE(Ticks(ticker));
        ticker.Pause();
        const std::string played = ticker.Snapshot().totalPlayTime;
        Clock().Advance(minutes * 60);
        // Real time, in which the ticking thread could wrongly count the pause although the clock
        // has moved on by minutes.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(ticker.Snapshot().totalPlayTime, played);
        ticker.Resume();
        ASSERT_TRUE(Ticks(ticker));
        EXPECT_EQ(ticker.Snapshot().sessionCount, sessions);
    }
}

// The first tick belongs to the old day. Two seconds on it is 00:00:01 of the next, so today's
// time restarts and falls below the total, while the session goes on.
TEST_F(ThreadedSessions, MidnightTurnsTheDayButNotTheSession) {
    SetCalendar("2024-05-01T23:59:59Z");
    TimeTracker ticker(NewRecord(), 1);
    ASSERT_TRUE(Ticks(ticker));
    Clock().Advance(2);
    ASSERT_TRUE(Ticks(ticker));

    const SessionData record = ticker.Snapshot();
    EXPECT_EQ(record.currentDate, "2024-05-02");
    EXPECT_EQ(record.sessionCount, 1);
    EXPECT_LT(record.TodayPlayTimeSpan(), record.TotalPlayTimeSpan());
}

using Records = Testing::AppTest;

TEST_F(Records, AnOlderInstallationRecordIsTakenOver) {
    SetCalendar("2024-05-04T00:30:00Z");
    // Eight in the morning at +09:00 is 23:00 UTC of the day before, so the installation falls on
    // 1 May. The double blank divides the channel from the campaign; single blanks stay within
    // each.
    Files::Replace(DeviceInstallationInfo::FilePath(), R"({"installationDate": "2024-05-02T08:00:00.0000000+09:00",
        "userAcquisitionChannel": "Some trail_ Ads  spring_sale two", "accessedDates": ["2024-05-01"]})");
    DeviceInstallationInfo::RecordAccessDate();
    // The second call on the same day must not add the date again.
    DeviceInstallationInfo::RecordAccessDate();

    // Calendar days are counted, from 1 May to 4 May, although only two days and an hour and a
    // half have passed.
    EXPECT_EQ(DeviceInstallationInfo::GetDaysSinceInstallation(), 3);
    // Two dates are stored, but the installation day is not counted as an active one.
    EXPECT_EQ(DeviceInstallationInfo::GetActiveDaysCount(), 1);
    EXPECT_EQ(Stored(DeviceInstallationInfo::FilePath()).Compact(),
              R"({"userAcquisitionChannel":"Some trail_ Ads","userCampaign":"spring_sale two",)"
              R"("installationDate":"2024-05-01T23:00:00.0000000Z","accessedDates":["2024-05-01","2024-05-04"]})");
}

TEST_F(Records, AnInstallationRecordWithoutADateCountsAsNone) {
    Files::Replace(DeviceInstallationInfo::FilePath(),
                   R"({"installationDate": "May", "accessedDates": ["2024-05-01"]})");
    // An unreadable installation date rejects the whole record, even its valid access date, and
    // logs a single error.
    DeviceInstallationInfo::RecordAccessDate();
    EXPECT_EQ(DeviceInstallationInfo::GetActiveDaysCount(), 0);
    EXPECT_THAT(log.errors, ElementsAre(StartsWith("Failed to load device installation info: ")));
}

TEST_F(Records, WithNoServiceTheCountryIsUnknownAndTheDeviceKeepsItsId) {
    int completions = 0;
    DeviceInfoManager::Initialize([&] { ++completions; });
    const std::string id = DeviceInfoManager::DeviceId();
    // Starting again without a callback is allowed, and the id in the file must still be the one
    // from the first start.
    DeviceInfoManager::Initialize(nullptr);

    EXPECT_EQ(completions, 1);
    EXPECT_THAT(id, MatchesRegex(UUID));
    EXPECT_EQ(Stored(DeviceInfoManager::FilePath())["deviceId"].AsString(), id);
    EXPECT_EQ(DeviceInfoManager::CountryCode(), "Unknown");
    // A country that cannot be found out is no error.
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(Records, ThePlayerRecordIsWrittenOnlyWhenItWasIncomplete) {
    // POSIX counts offsets westwards, so -5:45 means 5:45 ahead of UTC. Nine o'clock UTC becomes
    // 2:45 PM, and the stored offset is 5.75 hours. Calling tzset makes the C library take up the
    // change.
    setenv("TZ", "<+0545>-5:45", 1);
    tzset();
    SetCalendar("2024-05-02T09:00:00Z");
    User::Init(true);
    const std::string first = FileSaveUtil::Load("UserData");
    EXPECT_THAT(first, StartsWith(R"({"score":0,"last_ranking":0,"fb_id":"","color":-1,)"));
    EXPECT_THAT(first, testing::EndsWith(R"("isOnOpenAppAds":false,"timeOffsetStr":"5.75"})"));
    EXPECT_EQ(Json::Parse(first)["createTime"].AsString(), "5/2/2024 2:45:00 PM");
    EXPECT_EQ(Json::Parse(first)["skin_find"].Items().size(), 101U);

    // With the clock a minute further, a creation time written anew would differ from the first.
    Clock().Advance(60);
    User::Init(true);
    User::Save();
    EXPECT_EQ(FileSaveUtil::Load("UserData"), first);
}

TEST_F(Records, ThePlayerRecordCountsWithinBoundsWhateverWasStored) {
    SetCalendar("2024-05-02T12:00:00Z");
    FileSaveUtil::Save(
        "UserData", R"({"coin": 9, "banner_total_cnt": [0, 0, 0, 5], "banner_daily_cnt": [], "skin_piece_cnt": []})");
    // Thirty digits are far beyond 64 bits, so adding one shows whether every digit is kept.
    FileSaveUtil::Save("UserData_BigCoin", "123456789012345678901234567890");
    User::Init(true);

    // Nine less twenty would be -11; the count stops at zero.
    User::SetCoin(User::Coin() - 20);
    User::SetBigCoin(User::BigCoin() + 1);
    // The stored list is empty, so index 150 has to be made room for.
    User::IncreaseSkinCnt(150, 2);
    User::SetSkinFound(-1);
    // Banner 3 goes from 5 to 7 in total and from nothing to 2 today. Index 4 lies just past the
    // stored list and -1 before it, and neither may disturb the others.
    for (const int banner : {3, 3, 4, -1}) User::IncreaseBannerCount(banner);
    User::Save();
    // Loads the record again, so the checks below read what was saved and not what was left in
    // memory.
    User::Init(true);

    EXPECT_EQ(User::Coin(), 0);
    EXPECT_EQ(User::BigCoin().ToString(), "123456789012345678901234567891");
    EXPECT_EQ(User::GetSkinCnt(150), 2);
    EXPECT_EQ(User::GetDailyBannerCount(3), 2);
    // A day later the daily count is back to zero, while the total stays.
    Clock().Advance(24 * 3600);
    EXPECT_EQ(User::GetDailyBannerCount(3), 0);
    EXPECT_EQ(User::GetBannerCount(3), 7);
}

}
}
