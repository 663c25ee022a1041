/*
 * Checks when save records reach the disk and what is kept when a file or a write goes wrong. A
 * change made through a facade only reserves a save, which a later frame, a pause or a quit
 * carries out, so the tests move time on with RunFrames or RunSeconds and then read the real
 * files. LoadSavedGame stands for a restart, and a small counting record shows how often a write
 * was tried.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/files/ExtensionMethod.h"
#include "platform/system/Application.h"
#include "platform/system/Encoding.h"
#include "platform/system/Files.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/facades/Facade_Inventory.h"
#include "state/saves/SaveData_Inventory.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/SavedGame.h"
#include "support/Usd.h"

namespace Orvanstead {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using namespace std::string_literals;

std::string PathOf(std::string_view file) { return FileSaveUtil::GetFullPath(file, true); }

// Puts nothing into its node, so its file holds an empty object, and counts the calls of OnSave,
// those with a failed write included.
struct CountingRecord : SaveDataBase {
    CountingRecord() : SaveDataBase("counting") {}
    void OnSave(SaveNode& /*node*/) const override { ++attempts; }
    void OnLoad(const SaveNode* /*node*/) override {}

    mutable int attempts = 0;
};

TEST(SaveSafety, AChangeIsOnDiskInTheNextFrameAndBackAfterARestart) {
    LoadSavedGame();
    Facade_Inventory::SetMoney(Usd(12.5));
    Facade_Inventory::SetEnergy(20);
    Facade_GameProgress::SetRoomPrice(103, Usd(14.5));
    // The setters write nothing themselves; their changes wait for the next frame.
    EXPECT_EQ(ReadSave(INVENTORY_FILE), "");
    RunFrames();
    EXPECT_EQ(ReadSave(INVENTORY_FILE), R"({"money":"12.5", "energy":"20"})");

    LoadSavedGame();
    EXPECT_EQ(Facade_Inventory::Money(), Usd(12.5));
    EXPECT_EQ(Facade_GameProgress::GetRoomMaxPrice(103), Usd(14.5));
    EXPECT_EQ(Facade_GameProgress::GetDayIncome(1), Usd(12.5));
}

TEST(SaveSafety, ReservationsShareOneWriteAtTheEarliestFrame) {
    const auto record = std::make_shared<CountingRecord>();
    record->ReserveSave(1);
    RunFrames(20);
    EXPECT_EQ(record->attempts, 0) << "never loaded";

    record->Load();
    record->ReserveLoosySave();
    RunFrames(2);
    // Whatever the count, zero and below included, nothing is written inside the call. The next
    // frame makes one write for these four and for the loose reservation before them.
    for (const int frames : {1, 0, -5, 30}) record->ReserveSave(frames);
    EXPECT_EQ(record->attempts, 0);
    RunFrames();
    EXPECT_EQ(record->attempts, 1);
    RunFrames(700);
    EXPECT_EQ(record->attempts, 1);
}

TEST(SaveSafety, APendingSaveIsWrittenAtPauseAndAtQuit) {
    LoadSavedGame();
    Facade_Inventory::SetMoney(Usd(1));
    // No frame runs between the change and the read, so the write has to come from the pause
    // itself.
    Application::SetPaused(true);
    EXPECT_THAT(ReadSave(INVENTORY_FILE), HasSubstr(R"("money":"1")"));

    Application::SetPaused(false);
    Facade_Inventory::SetMoney(Usd(2));
    Application::Shutdown();
    EXPECT_THAT(ReadSave(INVENTORY_FILE), HasSubstr(R"("money":"2")"));
}

TEST(SaveSafety, DoNotSaveHoldsEverywhere) {
    LoadSavedGame();
    SaveDataManager::SetIsDoNotSave(true);
    Facade_Inventory::SetMoney(Usd(1));
    RunFrames(2);
    SaveDataManager::SaveAll();
    Application::Shutdown();
    EXPECT_FALSE(FileSaveUtil::Exists(INVENTORY_FILE));
}

TEST(SaveSafety, AFailedWriteIsLoggedOnceAndRetriedEachSecond) {
    const auto record = std::make_shared<CountingRecord>();
    record->Load();
    // A directory with the file's name makes the write fail until it is removed.
    std::filesystem::create_directories(PathOf("counting"));
    LogCapture log;
    int callbacks = 0;
    record->ReserveSave(1, [&callbacks] { ++callbacks; });
    for (int frame = 0; frame < 30; ++frame, RunFrames()) record->ReserveSave(1);
    RunSeconds(3);
    // The first try and three retries. The reservations renewed in each of the 30 frames brought
    // none forward.
    EXPECT_EQ(record->attempts, 4);
    EXPECT_EQ(log.errors.size(), 1U);
    EXPECT_EQ(callbacks, 0);

    std::filesystem::remove(PathOf("counting"));
    RunSeconds(3);
    // The fifth try succeeds and ends the retries, and the callback that waited since the first
    // reservation runs.
    EXPECT_EQ(record->attempts, 5);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(ReadSave("counting"), "{}");
}

TEST(SaveSafety, EachDamagedFileIsKeptAndTheOthersLoad) {
    WriteSave(INVENTORY_FILE, R"({"money":"7"})");
    const std::string path = PathOf(PROGRESS_FILE);
    // Pairs the raw bytes with the ending that their kept copy gets, numbered from the second on.
    // In the last entry the s suffix matters: without it the literal would end at its leading zero
    // byte and the lone surrogate would be lost.
    const std::pair<std::string, std::string> damages[] = {
        {"not Base64!", ".corrupt"},
        {ExtensionMethod::EncodeToBase64(R"({"level":"9", "exp)"), ".2.corrupt"},
        {ExtensionMethod::EncodeToBase64(std::string(1'000'000, '{')), ".3.corrupt"},
        {"", ".4.corrupt"},
        // A new record in its place would be written over them.
        {ExtensionMethod::EncodeToBase64("[1,2,3]"), ".5.corrupt"},
        {Encoding::ToBase64(Encoding::ToUtf16Le(R"({"le)") + "\x00\xD8"s + Encoding::ToUtf16Le(R"(vel":"9"})")),
         ".6.corrupt"},
    };
    for (const auto& [bytes, ending] : damages) {
        Files::Replace(path, bytes);
        LogCapture log;
        LoadSavedGame();
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("save_gameprogress")));
        EXPECT_EQ(Facade_GameProgress::UserLevel(), 1);
        EXPECT_TRUE(Facade_GameProgress::IsNewDay());
        EXPECT_EQ(Facade_Inventory::Money(), Usd(7));
        // Writes a good record to the same path, which must leave the copies kept so far alone.
        SaveDataManager::SaveAll();
    }
    // Checked after all rounds, so that a later copy written over an earlier one is noticed.
    for (const auto& [bytes, ending] : damages) EXPECT_TRUE(Files::Read(path + ending) == bytes) << ending;
}

TEST(SaveSafety, ReservingAllCallsBackOnceAfterTheLastRecord) {
    int callbacks = 0;
    const Action<> count = [&callbacks] { ++callbacks; };
    SaveDataManager::ReserveSaveAll(count);
    EXPECT_EQ(callbacks, 1) << "no records";

    LoadSavedGame();
    EXPECT_FALSE(SaveDataManager::TryRegistData(std::make_shared<SaveData_Inventory>()));
    SaveDataManager::ReserveSaveAll(count);
    SaveDataManager::ReserveLoadAll(count);
    EXPECT_EQ(callbacks, 1);
    RunFrames(20);
    // One call from the empty start, one from saving all and one from loading all, however many
    // records there are.
    EXPECT_EQ(callbacks, 3);
}

}
}
