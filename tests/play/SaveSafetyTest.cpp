/*
 * Puts the saves through a kill in the middle of writing, a full disk and a second game on the
 * same folder. The helpers read the data folder directly, so the tests judge what is really on
 * disk and not what the running game believes. Kills need a game in a child process, while the
 * full disk is played in this process, where the log can be read.
 */
#include <poll.h>
#include <sys/inotify.h>
#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <thread>

#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "platform/system/DataFolder.h"
#include "platform/system/Files.h"
#include "play/PlayTest.h"
#include "play/support/ChildProcess.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/facades/Facade_Inventory.h"
#include "state/saves/SaveReader.h"
#include "support/SavedGame.h"
#include "support/Usd.h"

namespace Orvanstead::Drive {
namespace {

using namespace Testing;

SaveNode Saved(std::string_view file) { return SaveReader::Read(ReadSave(file)); }

auto CountFiles(std::string_view namePart) {
    return std::ranges::count_if(Files::FilesIn(DataFolder::Path()), [namePart](const std::string& path) {
        return path.find(namePart) != std::string::npos;
    });
}

/// Every file of the data folder, with its size and the time of its last change.
auto Listing() {
    std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> files;
    for (const std::string& path : Files::FilesIn(DataFolder::Path())) {
        files[path] = {std::filesystem::file_size(path), std::filesystem::last_write_time(path)};
    }
    return files;
}

/// Returns just as the last of that many writes to the data folder begins.
void AwaitWrites(int count) {
    constexpr int PATIENCE_MILLISECONDS = 60'000;
    pollfd watch{.fd = inotify_init1(IN_CLOEXEC), .events = POLLIN};
    ASSERT_GE(inotify_add_watch(watch.fd, DataFolder::Path().c_str(), IN_CREATE | IN_MODIFY), 0);
    // One read may take several waiting events, such as the creation of a file and the first
    // change to it, so `count` is a number of wake-ups.
    for (char events[4096]; count > 0; --count) {
        // A poll that times out returns 0, so a game that stops saving fails here after a minute
        // instead of hanging.
        ASSERT_EQ(poll(&watch, 1, PATIENCE_MILLISECONDS), 1);
        ASSERT_GT(read(watch.fd, events, sizeof events), 0);
    }
    // Closing takes long enough for the write to finish.
    std::thread([watch] { close(watch.fd); }).detach();
}

TEST(LongSaveSafety, AGameKilledWhileItSavesLosesNoFile) {
    // Written once, before the loop: each round goes on from whatever the killed game before it
    // has left.
    PreparedHotel{.money = Usd(500)}.Write();
    Random random(GTEST_FLAG_GET(random_seed));
    int exp = 0;
    int killsInMidWrite = 0;
    for (int round = 0; round < 100; ++round) {
        ChildProcess game({ORVANSTEAD_DRIVE_PROGRAM, "--seed", ToText(round)});
        game.Write("autoplay 1000\n");
        // A failed assertion in `AwaitWrites` only leaves that function, so it has to be passed on
        // here to end the test.
        ASSERT_NO_FATAL_FAILURE(AwaitWrites(random.Range(1, 60)));
        game.Signal(SIGKILL);
        ASSERT_EQ(game.Wait(), -SIGKILL);

        ASSERT_TRUE(Saved(INVENTORY_FILE).Find("energy"));
        // `exp` takes the new value and `expBefore` the old one: after 40 and then 55 they are 55
        // and 40. A lost progress file would read as 0 and fall below an earlier gain.
        const int expBefore = std::exchange(exp, Saved(PROGRESS_FILE).Get("exp", 0));
        ASSERT_GE(exp, expBefore);
        ASSERT_EQ(CountFiles(".corrupt"), 0);
        // The limit does not grow with the rounds, so what a killed game leaves half-written has
        // to be cleared away by later ones.
        ASSERT_LE(CountFiles(".tmp-"), 2) << "half-written files pile up";
        killsInMidWrite += CountFiles(".tmp-") > 0;
    }
    // If no kill had struck during a write, the rounds above would have shown nothing.
    EXPECT_GT(killsInMidWrite, 0);
    RecordProperty("killsInMidWrite", killsInMidWrite);
}

/// While it exists no file can take a byte, whoever the user is.
class FullDisk {
public:
    FullDisk() {
        // By default this signal ends the process. Ignored, it lets the write fail with an error
        // that the game can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_before);
        // Only the soft limit drops to 0. The hard one stays, because an ordinary user could not
        // raise it again in the destructor.
        const rlimit none{0, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
    rlimit _before{};
};

using SaveSafety = PlayTest;

TEST_F(SaveSafety, PlayGoesOnWhileTheDiskIsFullAndIsSavedOnceItIsNot) {
    StartFrom({.day = 5, .hour = 19});
    // Begins only after the prepared hotel has been written, and is an optional so that it can end
    // in the middle of the test.
    std::optional<FullDisk> fullDisk(std::in_place);
    const Tally tally = Autoplayer(*driver).Play(1);
    const auto hasFailed = [this](std::string_view file) {
        return std::ranges::any_of(log.errors,
                                   [file](const std::string& error) { return error.find(file) != std::string::npos; });
    };
    Expect(*driver, "both saves to fail", [&] { return hasFailed(PROGRESS_FILE) && hasFailed(INVENTORY_FILE); });
    fullDisk.reset();

    EXPECT_GT(tally.checkins, 0);
    EXPECT_EQ(Saved(PROGRESS_FILE).Get("game_day", 0), 5);
    // The default of -1 tells a missing entry from the $0 that was really saved.
    EXPECT_EQ(Saved(INVENTORY_FILE).Get("money", Usd(-1)), Usd(0));
    EXPECT_EQ(CountFiles(".tmp-"), 0);

    // Nothing more is played: the game has to try its saves again by itself once there is room.
    Expect(*driver, "the save of the next day", [] { return Saved(PROGRESS_FILE).Get("game_day", 0) == 6; });
    EXPECT_EQ(Saved(PROGRESS_FILE).Get("game_day", 0), 6);
    EXPECT_EQ(Saved(INVENTORY_FILE).Get("money", Money()), Facade_Inventory::Money());
    for (const std::string_view file : {PROGRESS_FILE, INVENTORY_FILE}) {
        const auto isAbout = [file](const std::string& error) { return error.find(file) != std::string::npos; };
        // `erase_if` returns how many it removed, so each file must have been reported once,
        // however often its save was tried. The errors must go, since `TearDown` expects an empty
        // log.
        EXPECT_EQ(std::erase_if(log.errors, isAbout), 1) << file;
    }
    std::erase_if(log.errors, [](const std::string& error) { return error.starts_with("The preferences"); });
}

TEST_F(SaveSafety, OneGameHoldsTheFolderAndAKilledOneHoldsItNoLonger) {
    PreparedHotel{}.Write();
    ChildProcess killed({ORVANSTEAD_DRIVE_PROGRAM});
    killed.Write("wait 3\n");
    // An answer shows that the game is up and running before it is killed.
    ASSERT_NE(killed.ReadLine(), "");
    killed.Signal(SIGKILL);
    ASSERT_EQ(killed.Wait(), -SIGKILL);

    // Can only open the hotel if the killed game's hold on the folder ended with it.
    Start();
    // Nothing is written while the game is paused, not even the session's ticks.
    driver->Pause();
    // Gives a write that was already under way time to finish before the folder is listed.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto before = Listing();
    // With a display, the message would wait in its box for a click.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    ChildProcess second({ORVANSTEAD_PROGRAM});
    // Waits for up to 30 seconds, in steps of a tenth.
    for (int tenths = 0; tenths < 300 && !second.HasEnded(); ++tenths) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(second.HasEnded()) << "a second game is open";
    EXPECT_EQ(second.Wait(), EXIT_FAILURE);
    // Sizes and times of change must match too, so the second game may not even rewrite a file
    // with the same content.
    EXPECT_EQ(Listing(), before);
    driver->Resume();
}

}
}
