/*
 * Saves and loads through files in the data folder and checks their stored form, the quiet
 * treatment of missing files and the logging of failures.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "foundation/Namespaces.h"
#include "foundation/files/FileSaveUtil.h"
#include "platform/system/DataFolder.h"
#include "platform/system/Files.h"
#include "support/LogCapture.h"

namespace Quillfern {

using testing::ElementsAre;
using testing::StartsWith;

TEST(FileSaveUtil, NameAndContentAreBase64OfUtf16) {
    ASSERT_TRUE(FileSaveUtil::Save("UserData", "{한}"));
    // Reads the file directly, which pins the encoded name and content; with another encoding,
    // files saved earlier would no longer be found.
    EXPECT_EQ(Files::Read(DataFolder::Path("VQBzAGUAcgBEAGEAdABhAA==")), "ewBc1X0A");
    EXPECT_EQ(FileSaveUtil::Load("UserData"), "{한}");
    // With false the name is looked up as it stands, and the file lies under its encoded one.
    EXPECT_FALSE(FileSaveUtil::Exists("UserData", false));
}

TEST(FileSaveUtil, AMissingFileIsNoError) {
    const Testing::LogCapture log;
    EXPECT_EQ(FileSaveUtil::Load("none"), "");
    EXPECT_FALSE(FileSaveUtil::LoadBytes("none"));
    FileSaveUtil::Delete("none");
    EXPECT_THAT(log.errors, ElementsAre());
}

TEST(FileSaveUtil, FailuresAreLoggedAndReturned) {
    const Testing::LogCapture log;
    // Stored without encoding, so it is the decoding in Load that fails.
    FileSaveUtil::SaveBytes("broken", "not base64!");
    // A folder in the file's place makes the write fail.
    std::filesystem::create_directory(FileSaveUtil::GetFullPath("blocked", true));

    EXPECT_EQ(FileSaveUtil::Load("broken"), "");
    EXPECT_FALSE(FileSaveUtil::Save("blocked", "text"));
    EXPECT_FALSE(FileSaveUtil::Save("", "text"));
    EXPECT_THAT(log.errors, ElementsAre(StartsWith("[FileSaveUtil - Load] "), StartsWith("[FileSaveUtil - Save] "),
                                        "[Quillfern.Core.FileSaveUtil.Save] 파일명이 비어있습니다."));
}

}
