#include <filesystem>

#include "drive/autoplay/Habits.h"
#include "platform/system/Files.h"
#include "play/PlayTest.h"
#include "state/facades/Facade_GameProgress.h"
#include "support/SavedGame.h"

namespace Orvanstead::Drive {
namespace {

using namespace Testing;

struct Damage {
    std::string name;
    std::function<void()> inflict;
    /// Each is set aside, with one error.
    std::size_t unreadableFiles = 0;
};

void WriteRaw(std::string_view file, std::string_view bytes) { FileSaveUtil::SaveBytes(file, bytes, true); }

Damage Absurd(std::string name, const std::string& progress, const std::string& inventory = {}) {
    return {std::move(name), [=] {
                OverrideSave(PROGRESS_FILE, progress);
                OverrideSave(INVENTORY_FILE, inventory);
            }};
}

std::string Amenities(const std::string& price, const std::string& income, const std::string& cells) {
    const auto entry = [&](const std::string& kind) {
        return "{" + kind + "_price:" + price + "," + kind + "_income:" + income + "," + kind + "_cells:" + cells + "}";
    };
    return "restroom_info:{1:" + entry("restroom") + "},vending_machine_info:{1:" + entry("vending_machine") +
           ",2:" + entry("vending_machine") + "}";
}

const Damage DAMAGES[] = {
    {"NoEncoding",
     [] {
         for (const auto file : {PROGRESS_FILE, INVENTORY_FILE, std::string_view("save_storageitem")}) {
             WriteRaw(file, "\xFF\x01 not a save");
         }
     },
     3},
    {"CutShort", [] { WriteSave(PROGRESS_FILE, ReadSave(PROGRESS_FILE).substr(0, 70)); }, 1},
    {"EmptyFile", [] { WriteRaw(INVENTORY_FILE, ""); }, 1},
    {"AMillionBraces", [] { WriteSave(PROGRESS_FILE, std::string(1'000'000, '{')); }, 1},
    {"AFolderInItsPlace",
     [] {
         FileSaveUtil::Delete(INVENTORY_FILE, true);
         std::filesystem::create_directory(FileSaveUtil::GetFullPath(INVENTORY_FILE, true));
     },
     1},
    {"NoKeys", [] { WriteSave(PROGRESS_FILE, "{}"); }},
    {"NoRoomMax", [] { WriteSave(PROGRESS_FILE, "{first_tutorial:-1,room_state:{101:0,102:0,103:1}}"); }},
    Absurd("RoomLevelsAndStates", "room_level:{101:0,102:9,103:-4},room_state:{101:7,102:-1,103:2,104:0,-5:0,999:0}"),
    Absurd("RoomPrices", "room_price:{101:NaN,102:-5,103:Infinity,104:0},room_maxprice:{101:-1,102:NaN}"),
    Absurd("EveryRoomLocked", "room_state:{101:3,102:3,103:3,104:3}"),
    Absurd("NoRoomRecords", "room_state:{},room_level:{},room_price:{},room_maxprice:{}"),
    Absurd("ShortCellLists", Amenities("NaN", "-Infinity", "{0:0}")),
    Absurd("EmptyCellLists", Amenities("-3", "NaN", "{}")),
    Absurd("LongCellLists", Amenities("1e30", "1e30", "{0:-7,1:2000000000,2:0,3:0,4:0,5:0}")),
    Absurd("StrangeAmenities", "restroom_info:{7:{}},vending_machine_info:{0:{},2:5}"),
    Absurd("AmenitiesWithoutTheirRooms", "room_max:101,room_state:{101:0,102:3},first_tutorial:10"),
    Absurd("AllNegative",
           "level:-3,exp:-9,room_max:-1,game_day:-1,game_minute:-600,first_tutorial:-8,hotel_trash_cnt:-2,"
           "hotel_cleanliness_level:-1,hotel_cleanliness_exp:-1,max_restroom_id:-1,max_vending_machine_id:-1",
           "money:-Infinity,energy:-5"),
    Absurd("AllHuge",
           "level:2147483647,exp:2147483647,room_max:2000000000,game_day:2147483647,game_minute:2147483647,"
           "first_tutorial:99,hotel_trash_cnt:2000000000,hotel_cleanliness_level:2147483647,"
           "hotel_cleanliness_exp:2147483647,max_restroom_id:2000000000,max_vending_machine_id:2000000000",
           "money:Infinity,energy:1e30"),
    Absurd("ExperienceFarAheadOfTheLevel", "level:1,exp:2147483647"),
    Absurd("BooksThatAreNoNumbers", "day_income:{5:NaN},day_spending:{5:Infinity},day_customer:{5:2147483647}",
           "money:NaN,energy:NaN"),
    Absurd("WrongTypes", "level:{},exp:[1],room_max:many,room_state:7,room_price:[],restroom_info:no,new_day:{}",
           "money:{},energy:lots"),
};

class DamagedSaves : public PlayTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedSaves, ReachAHotelInWhichGuestsCheckIn) {
    PreparedHotel{.hour = 20}.Write();
    GetParam().inflict();
    Start();
    EXPECT_EQ(std::exchange(log.errors, {}).size(), GetParam().unreadableFiles);
    driver->Press("BTN_Shop");

    // Some of these hotels have closed for the day.
    Autoplayer player(*driver, Autoplayer::Growth::None);
    for (int turn = 0; turn < 200 && player.Play(0).checkins < 2; ++turn) player.PlayOneTurn();
    EXPECT_GE(player.Play(0).checkins, 2);
}

INSTANTIATE_TEST_SUITE_P(All, DamagedSaves, testing::ValuesIn(DAMAGES), [](const auto& row) { return row.param.name; });

}
}
