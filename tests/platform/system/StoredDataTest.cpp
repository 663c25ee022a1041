/*
 * Covers what is kept on disk or passed on as text: files, the data folder, encodings, digests,
 * JSON, preferences, big integers and dates. Most tests pair a round trip or a known value with a
 * list of damaged input, which is answered by an empty result, a fallback or an exception,
 * depending on the type. Those on files and folders change state of the whole process, such as its
 * limits and environment, and put back what later tests rely on.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cmath>
#include <csignal>

#include "platform/system/BigInt.h"
#include "platform/system/DataFolder.h"
#include "platform/system/DateTime.h"
#include "platform/system/Digest.h"
#include "platform/system/Encoding.h"
#include "platform/system/Files.h"
#include "platform/system/Json.h"
#include "platform/system/Preferences.h"

using namespace Platform;
using namespace std::string_literals;

TEST(Files, AWriteThatFailsHalfWayLeavesTheOldFileAndNoLitter) {
    const std::string path = DataFolder::Path("save");
    Files::Replace(path, "old");

    // Writing past the size limit raises this signal, which would end the process by default.
    // Ignored, it lets the write itself fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Lowers only the soft limit to 10 bytes. The hard limit stays, as an ordinary process could
    // not raise it again.
    const rlimit fullDisk{10, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    EXPECT_THROW(Files::Replace(path, std::string(100, 'n')), FileError);
    // Must come before anything else writes a file.
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_EQ(Files::Read(path), "old");
    // The folder holds nothing but the old file, so no partly written one was left beside it.
    EXPECT_EQ(Files::FilesIn(DataFolder::Path()), std::vector{path});
}

TEST(DataFolder, ARelativeDataHomeIsIgnoredAsIfUnset) {
    // A copy, since the variable is overwritten below. It must be set, as a string cannot be made
    // from null.
    const std::string home = std::getenv("XDG_DATA_HOME");
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", "saves", 1);
    EXPECT_EQ(DataFolder::Path(), home + "/.local/share/orvanstead");
    EXPECT_FALSE(Files::FolderExists("saves"));
    setenv("XDG_DATA_HOME", home.c_str(), 1);
}

TEST(Encoding, Base64RoundTripsAndRefusesBrokenText) {
    // Lengths 0 to 3 go through each form of padding, and the last entry yields '+' and '/', the
    // two digits that are neither letters nor numbers. Its suffix s keeps the zero byte.
    const std::pair<std::string, std::string> pairs[]{
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xFB\xFF\0"s, "+/8A"}};
    for (const auto& [bytes, text] : pairs) {
        EXPECT_EQ(Encoding::ToBase64(bytes), text);
        EXPECT_EQ(Encoding::FromBase64(" " + text + "\r\n"), bytes);
    }
    // In turn: padding missing, a single digit, data after padding, a foreign character, and
    // padding alone.
    for (const char* broken : {"Zg", "Z===", "Zg=a", "Zm9*", "===="})
        EXPECT_FALSE(Encoding::FromBase64(broken)) << broken;
}

TEST(Encoding, WideTextKeepsEveryCharacterAndSurvivesDamage) {
    // The emoji is beyond 16 bits and takes two units, D83D and DE00, each stored low byte first.
    EXPECT_EQ(Encoding::ToUtf16Le("A한😀"), "A\0\x5C\xD5\x3D\xD8\x00\xDE"s);
    EXPECT_EQ(Encoding::FromUtf16Le(Encoding::ToUtf16Le("Aé한😀")), "Aé한😀");
    // Half of a surrogate pair, a whole 'A' and a single left-over byte: both broken pieces become
    // U+FFFD and the letter between them survives. The literal is split because "\xD8A" would be
    // read as one escape.
    EXPECT_EQ(Encoding::FromUtf16Le("\x3D\xD8"
                                    "A\0"
                                    "B"s),
              "\uFFFDA\uFFFD");
    // The byte order marks of UTF-8 and of UTF-16 in both byte orders; each picks the decoding and
    // is itself dropped.
    for (const std::string& marked : {"\xEF\xBB\xBFok"s, "\xFF\xFEo\0k\0"s, "\xFE\xFF\0o\0k"s})
        EXPECT_EQ(Encoding::DecodeText(marked), "ok");
}

TEST(Digest, GivesThePublishedValues) {
    EXPECT_EQ(Encoding::ToHex(Digest::Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Encoding::ToBase64(Digest::Sha256("abc")), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
}

TEST(Json, KeepsOrderAndNeverFailsOnReading) {
    // A float widened to double would print as 0.10000000149 and so on; it must come out as 0.1.
    const Json json = Json::Object({{"z", 0.1F}, {"a", std::vector{true, false}}, {"text", "\"\n"}});
    EXPECT_EQ(Json::Parse(json.Pretty()).Compact(), R"({"z":0.1,"a":[true,false],"text":"\"\n"})");
    EXPECT_EQ(json["missing"][3]["deeper"].AsInt(7), 7);
    // Too large for an int is clamped, whereas NaN has no nearest int and gives the fallback.
    EXPECT_EQ(Json::Parse("1e300").AsInt(), std::numeric_limits<int>::max());
    EXPECT_EQ(Json(std::nan("")).AsInt(7), 7);
    // The 100,000 open brackets must end in an exception and not exhaust the stack.
    for (const std::string& broken : {""s, "{"s, "1e999"s, std::string(100'000, '[')})
        EXPECT_THROW(Json::Parse(broken), JsonError);
}

TEST(Preferences, ADamagedFileCountsAsEmptyAndIsReplacedByTheNextValue) {
    const std::string path = DataFolder::Path("preferences.json");
    // Cut off in the middle of an object.
    Files::Replace(path, "{\"side\": ");
    EXPECT_EQ(Preferences::GetInt("side", 4), 4);
    Preferences::SetInt("side", 0);
    EXPECT_EQ(Json::Parse(Files::Read(path)).Compact(), R"({"side":0})");
}

TEST(BigInt, ReadsOnlyDecimalsAndCountsExactly) {
    // Beyond 64 bits, and a double would lose the final 1.
    EXPECT_EQ((BigInt::Pow(10, 30) + 1).ToString(), "1000000000000000000000000000001");
    // The leading zero must not mean octal, in which 8 and 9 do not exist.
    EXPECT_EQ(BigInt::Parse(" -0089\n"), BigInt(-89));
    // Division rounds toward zero; rounding down would give -4.
    EXPECT_EQ(BigInt(-7) / 2, -3);
    for (const char* broken : {"", "-", "0x10", "1.5", "1 2"}) EXPECT_FALSE(BigInt::Parse(broken)) << broken;
}

TEST(DateTime, ReadsAnyZoneAndWritesUtc) {
    const auto instant = DateTime::ParseIso("2024-03-01T08:05:09.1234567+09:00");
    ASSERT_TRUE(instant);
    // Nine hours back from 08:05 is 23:05 the day before, which in a leap year is 29 February. All
    // seven decimals are kept.
    EXPECT_EQ(instant->ToIso(), "2024-02-29T23:05:09.1234567Z");
    EXPECT_EQ(instant->ToUsText(), "2/29/2024 11:05:09 PM");
    EXPECT_EQ(DateTime::FromUnixMilliseconds(0).ToUsText(), "1/1/1970 12:00:00 AM");
    // Instants outside the years 1 to 9999 are clamped to the first or last day.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(INT64_MAX).ToIsoDate(), "9999-12-31");
    EXPECT_EQ(DateTime::FromUnixMilliseconds(INT64_MIN).ToIsoDate(), "0001-01-01");
    // No leap day in 2023, hour 24, text after the zone, and month and day without leading zeros.
    for (const char* broken : {"", "2023-02-29", "2024-01-01T24:00:00Z", "2024-01-01T10:00:00Zx", "2024-1-1"}) {
        EXPECT_FALSE(DateTime::ParseIso(broken)) << broken;
    }
}
