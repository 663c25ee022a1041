/*
 * Fixes the text form of the saves: what a new game writes, how numbers are printed, and how
 * forgiving the reader is. The lower tests work on the reader and its nodes directly, the later
 * ones load a game record from short texts without going through files. Reading happens in two
 * steps: broken structure makes the reader throw, while odd or absent values inside a sound
 * structure end in defaults.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/system/DataFolder.h"
#include "platform/system/Files.h"
#include "state/saves/SaveData_GameProgress.h"
#include "state/saves/SaveReader.h"
#include "support/LogCapture.h"
#include "support/SavedGame.h"
#include "support/Usd.h"

namespace Orvanstead {
namespace {

using namespace Testing;
using testing::ElementsAre;

void LoadText(SaveData_GameProgress& record, std::string_view text) {
    // The tree lives just for this call, so the record has to copy whatever it wants to keep.
    const SaveNode root = SaveReader::Read(text);
    record.OnLoad(&root);
}

TEST(SaveFormat, ANewGameIsWrittenByteForByte) {
    // With no file written beforehand this loads a new game, and SaveAll then writes it at once
    // without waiting for frames.
    LoadSavedGame();
    SaveDataManager::SaveAll();

    // Compared as one text, so the order of keys, the blank after each comma, the missing blank
    // after colons and the quotes around every number are part of the format.
    EXPECT_EQ(ReadSave(PROGRESS_FILE),
              R"({"level":"1", "exp":"0", "room_max":"101", "room_price":{"101":"10", "102":"10"}, )"
              R"("room_maxprice":{"101":"10", "102":"10"}, "room_level":{"101":"1", "102":"1"}, )"
              R"("room_state":{"101":"0", "102":"3"}, "game_day":"1", "game_minute":"360", "first_tutorial":"0", )"
              R"("new_day":"true", "hotel_cleanliness_level":"1", "hotel_trash_cnt":"0", )"
              R"("hotel_cleanliness_exp":"0", "day_customer":{"1":"0"}, "day_income":{"1":"0"}, )"
              R"("day_spending":{"1":"0"}, "max_restroom_id":"0", "restroom_info":{"1":{"restroom_id":"1", )"
              R"("restroom_price":"1", "restroom_maxprice":"0", "restroom_income":"0", )"
              R"("restroom_cells":{"0":"5", "1":"5", "2":"5"}}}, "max_vending_machine_id":"0", )"
              R"("vending_machine_info":{"1":{"vending_machine_id":"1", "vending_machine_price":"1", )"
              R"("vending_machine_maxprice":"0", "vending_machine_income":"0", )"
              R"("vending_machine_cells":{"0":"6", "1":"6", "2":"6"}}, "2":{"vending_machine_id":"2", )"
              R"("vending_machine_price":"1", "vending_machine_maxprice":"0", "vending_machine_income":"0", )"
              R"("vending_machine_cells":{"0":"6", "1":"6", "2":"6"}}}})");
    EXPECT_EQ(ReadSave("save_storageitem"), R"({"can1_cnt":"0", "can2_cnt":"0", "can3_cnt":"0"})");
    EXPECT_EQ(Files::Read(DataFolder::Path("cwBhAHYAZQBfAGkAbgB2AGUAbgB0AG8AcgB5AA==")),
              "ewAiAG0AbwBuAGUAeQAiADoAIgAwACIALAAgACIAZQBuAGUAcgBnAHkAIgA6ACIAMAAiAH0A");
}

TEST(SaveFormat, RealsKeepSevenDigits) {
    // Seven significant digits are kept: 9999999 just fits, 12345678 is rounded and gets an
    // exponent, and 99999.999 rounds up to 100000. The float sum of 0.1, 0.2 and 0.3 prints as
    // 0.6, and minus zero loses its sign.
    const std::pair<float, std::string> cases[] = {
        {10, "10"},          {12.5F, "12.5"},        {0.1F, "0.1"},   {0.1F + 0.2F + 0.3F, "0.6"}, {-0.F, "0"},
        {-30.25F, "-30.25"}, {9999999, "9999999"},   {1e7F, "1E+07"}, {12345678, "1.234568E+07"},  {0.0001F, "0.0001"},
        {0.00001F, "1E-05"}, {99999.999F, "100000"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(SaveNode(value).ToText(), '"' + text + '"');
}

TEST(SaveFormat, ScalarsAreReadLeniently) {
    // Blanks around a value are ignored, and integers are cut towards zero, so -12.7 gives -12.
    // Text that is no number, even "1,000", gives 0. As a boolean just an empty text and "false"
    // in any case are false. 1E+39 is beyond both types: the integer stops at its maximum, while
    // the float becomes 0.
    const struct {
        std::string text;
        int integer;
        float real;
        bool boolean;
    } cases[] = {
        {" +12 ", 12, 12, true}, {"-12.7", -12, -12.7F, true}, {"1E+02", 100, 100, true},
        {"abc", 0, 0, true},     {"1,000", 0, 0, true},        {" FALSE ", 0, 0, false},
        {"", 0, 0, false},       {"NaN", 0, 0, true},          {"1E+39", 2147483647, 0, true},
    };
    for (const auto& [text, integer, real, boolean] : cases) {
        const SaveNode node(text);
        EXPECT_EQ(std::tuple(node.As<int>(), node.As<float>(), node.As<bool>()), std::tuple(integer, real, boolean))
            << text;
    }
}

TEST(SaveFormat, TheReaderTakesBlanksBareWordsAndEscapes) {
    const SaveNode root =
        SaveReader::Read("{\n a : 1 ,\r\n\t\"b\\\"\": \"\\u00e9\\ud83d\\ude00\\n\\\\\", c:[1, {}], a:2, }");
    EXPECT_EQ(root.ToText(), R"({"a":"2", "b\"":"é😀\n\\", "c":""})");
}

TEST(SaveFormat, TheReaderRefusesWhatIsBroken) {
    // The top level has to be an object, so a bare 12 is refused. So are half of a surrogate pair,
    // cut or unknown escapes, a key without a value and anything left after the closing brace.
    for (const std::string text : {"", "12", "}", "{", "{}}", "{a:1", "{a}", "{a:}", "{a:\"1}", R"({a:"\u12"})",
                                   R"({a:"\q"})", R"({a:"\ud800"})", "{a:1]"}) {
        EXPECT_THROW(SaveReader::Read(text), std::runtime_error) << text;
    }
    std::string nested;
    // A reader that calls itself for each level without a limit would run out of stack here before
    // it could throw.
    for (int i = 0; i < 200'000; ++i) nested += "{a:[";
    EXPECT_THROW(SaveReader::Read(nested), std::runtime_error);
}

TEST(SaveFormat, MissingKeysHaveTheirOwnDefaultsAndNoStaySurvives) {
    SaveData_GameProgress record;
    // Key x is no room number and is skipped, and a plain 7 where a table is expected counts as no
    // levels at all. State 2 does not survive loading: room 105 comes back Dirty.
    LoadText(record, "{room_state:{105:2, x:0, 101:0, 102:3}, room_level:7, restroom_info:{}}");

    // These differ from a new game, which starts with room 101, minute 360 and a new day. Values
    // absent from an existing save are not filled in from there.
    EXPECT_EQ(std::tuple(record.Level, record.MaxRoomID, record.GameMinute, record.IsNewDay),
              std::tuple(1, 0, 0, false));
    // The rooms keep the order of the file and are not sorted by id.
    EXPECT_THAT(record.RoomStates().Entries(),
                ElementsAre(std::pair(105, ERoomState::Dirty), std::pair(101, ERoomState::Clean),
                            std::pair(102, ERoomState::Locked)));
    // Rooms 105 and 101 count; 102 is locked.
    EXPECT_EQ(record.GetRoomAvailableCnt(), 2);
    EXPECT_EQ(record.GetRoomLevel(102), 1);
    EXPECT_EQ(record.GetRestroomMaxPrice(1), Usd(0));
}

TEST(SaveFormat, AmenitiesAreReadByKeyAndInOrder) {
    LogCapture log;
    SaveData_GameProgress record;
    // The key decides the id, so machine 2 ignores its stored 9, and without a stored highest
    // price it takes its price of 2.5.
    LoadText(record,
             "{restroom_info:{1:text}, vending_machine_info:{1:{}, 2:{vending_machine_id:9, vending_machine_price:2.5,"
             "vending_machine_cells:{2:4, 0:5, x:9, 1:6}}}}");

    const AmenityInfo machine = *record.GetVendingMachineInfo(2);
    EXPECT_EQ(std::tuple(machine.ID, machine.Price, machine.MaxPrice), std::tuple(2, Usd(2.5), Usd(2.5)));
    // Cells are appended in file order, whatever their keys: 2, 0 and 1 give 4, 5 and 6. The entry
    // under x is dropped.
    EXPECT_THAT(machine.CellAvailableCnts, ElementsAre(4, 5, 6));
    // Machine 1 is stored without cells, and the record leaves the list empty instead of filling
    // it.
    EXPECT_TRUE(record.GetVendingMachineCellAvailableCnts(1).empty());
    EXPECT_THAT(log.others, ElementsAre("[OnLoad] → Failed to parse infoNode for 1"));

    // The text entry for restroom 1 was refused on loading, so there is nothing to set. The call
    // logs an error, and the price still reads as the default of 1.
    record.SetRestroomPrice(1, Usd(3));
    EXPECT_EQ(record.GetRestroomPrice(1), Usd(1));
    EXPECT_THAT(log.errors, ElementsAre("Restroom ID 1 not found in _restroomInfoDic."));
}

}
}
