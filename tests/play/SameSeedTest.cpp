/*
 * Runs the drive program for three days with a given seed and compares the bytes of the save files
 * it leaves behind.
 */
#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>

#include "foundation/files/FileSaveUtil.h"
#include "platform/core/Format.h"
#include "platform/system/DataFolder.h"
#include "support/SavedGame.h"

namespace Orvanstead::Drive {
namespace {

using namespace Platform;

/// Plays in a process of its own, so that nothing lies at the same address twice. Returns the game's save files.
std::vector<std::string> SavesAfterThreeDays(int seed) {
    // An emptied folder gives each run a new game, and makes sure that the files read below were
    // written by this run.
    std::filesystem::remove_all(DataFolder::Path());
    FILE* const output =
        popen(Format("echo autoplay 3 | '{0}' --seed {1}", ORVANSTEAD_DRIVE_PROGRAM, seed).c_str(), "r");
    // The program's answer is read before `pclose`, which then waits for its end and gives its
    // exit status.
    char answer[512] = {};
    EXPECT_THAT(std::fgets(answer, sizeof answer, output), testing::StartsWith(R"({"ok":true,"days":3,)"));
    EXPECT_EQ(pclose(output), 0);

    std::vector<std::string> saves;
    for (const std::string_view file : {Testing::PROGRESS_FILE, Testing::INVENTORY_FILE}) {
        saves.push_back(Quillfern::FileSaveUtil::LoadBytes(file).value());
    }
    return saves;
}

TEST(SameSeedLong, GivesTheSameSavesByteForByte) {
    const std::vector<std::string> first = SavesAfterThreeDays(7);
    EXPECT_EQ(SavesAfterThreeDays(7), first);
    // Another seed must give other saves. Otherwise a game that ignored its seed would pass.
    EXPECT_NE(SavesAfterThreeDays(8), first);
}

}
}
