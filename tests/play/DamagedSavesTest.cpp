/*
 * Starts the game on one damaged or absurd save after another and requires that the hotel can
 * still be played. For each row a sound hotel is written first, the row's damage is laid over it,
 * and only then does the game start. The errors logged by then must equal the number of files the
 * row makes unreadable. Automatic play must next bring two check-ins, and the row's own check runs
 * last, on what the game has saved or left on the disk.
 */
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <filesystem>

#include "drive/autoplay/Habits.h"
#include "foundation/files/ExtensionMethod.h"
#include "platform/core/Format.h"
#include "platform/system/Files.h"
#include "play/PlayTest.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/saves/SaveReader.h"
#include "state/settings/GlobalGameSettings.h"
#include "support/SavedGame.h"

namespace Orvanstead::Drive {
namespace {

using namespace Testing;
using Settings = GlobalGameSettings;

// One row of the table. The test runs inflict between the writing of the prepared hotel and the
// start of the game. A row that names only its damage expects no errors and has nothing more to
// check.
struct Damage {
    std::string name;
    std::function<void()> inflict;
    /// Each is set aside, or left as it is when it cannot be opened, with one error.
    std::size_t unreadableFiles = 0;
    /// After some play.
    std::function<void()> check = [] {};
};

// Puts the bytes on the disk as they are. WriteSave encodes its text instead: the row of garbage
// below finds its word again by decoding Base64.
void WriteRaw(std::string_view file, std::string_view bytes) { FileSaveUtil::SaveBytes(file, bytes, true); }

std::string PathOf(std::string_view file) { return FileSaveUtil::GetFullPath(file, true); }

/// Makes the permissions of files hold for this process, even for the superuser.
void ObeyPermissions() {
    // Version 3 of the call spreads the capabilities over two 32-bit records, so the array must
    // hold both. Process id 0 means the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> capabilities{};
    ASSERT_EQ(syscall(SYS_capget, &header, capabilities.data()), 0);
    // The two bits let a superuser pass over file permissions. They are numbers 1 and 2, so both
    // lie in the first record, and the mask cleared is binary 110. Only the effective set changes,
    // which is the one the kernel looks at when a file is opened.
    capabilities[0].effective &= ~(1U << CAP_DAC_OVERRIDE | 1U << CAP_DAC_READ_SEARCH);
    ASSERT_EQ(syscall(SYS_capset, &header, capabilities.data()), 0);
}

/// The bytes of the file that is shut away.
std::string shutAway;

Damage ShutAway() {
    return {"AFileThatCannotBeOpened",
            [] {
                // Read while the file can still be opened, to be compared after the play. The
                // permissions are taken away last, for the same reason.
                shutAway = Files::Read(PathOf(PROGRESS_FILE));
                ObeyPermissions();
                std::filesystem::permissions(PathOf(PROGRESS_FILE), std::filesystem::perms::none);
            },
            1,
            [] {
                // The test itself needs the right to read again before it can compare. Equal bytes
                // and no ".corrupt" copy show that the game neither wrote over the file nor moved
                // it.
                std::filesystem::permissions(PathOf(PROGRESS_FILE), std::filesystem::perms::owner_read);
                EXPECT_TRUE(Files::Read(PathOf(PROGRESS_FILE)) == shutAway);
                EXPECT_FALSE(Files::Exists(PathOf(PROGRESS_FILE) + ".corrupt"));
            }};
}

// A save that can be read but holds far more rooms than the game allows, so no error is expected.
// What the game saves after play must be cut down to its own limits.
Damage EndlessRow() {
    return {"TwentyThousandRooms", [] { PreparedHotel{.rooms = 20'000, .hour = 20}.Write(); }, 0,
            [] {
                const SaveNode saved = SaveReader::Read(ReadSave(PROGRESS_FILE));
                EXPECT_EQ(saved.Get("room_max", 0), Settings::LAST_ROOM_ID);
                for (const std::string_view map : {"room_state", "room_level", "room_price", "room_maxprice"}) {
                    // The size and the last key are checked together: the right number of entries
                    // could still end in a wrong room, and the right last room could still follow
                    // surplus ones.
                    EXPECT_EQ(saved.Find(map)->Entries().size(), Settings::MAX_ROOM_CNT) << map;
                    EXPECT_EQ(saved.Find(map)->Entries().back().key, ToText(Settings::LAST_ROOM_ID)) << map;
                }
            }};
}

// Builds a row whose saves can be read but hold impossible values, which is why it expects no
// errors.
Damage Absurd(
    std::string name, const std::string& progress, const std::string& inventory = {},
    std::function<void()> check = [] {}) {
    return {std::move(name),
            [=] {
                // The texts are captured by value because the references point to temporaries that
                // are gone long before the test runs.
                OverrideSave(PROGRESS_FILE, progress);
                OverrideSave(INVENTORY_FILE, inventory);
            },
            0, std::move(check)};
}

// Writes one restroom and two vending machines that share the same values. With "NaN", "-Infinity"
// and "{0:0}" the restroom's entry is
// {restroom_price:NaN,restroom_income:-Infinity,restroom_cells:{0:0}}.
std::string Amenities(const std::string& price, const std::string& income, const std::string& cells) {
    const auto entry = [&](const std::string& kind) {
        return "{" + kind + "_price:" + price + "," + kind + "_income:" + income + "," + kind + "_cells:" + cells + "}";
    };
    return "restroom_info:{1:" + entry("restroom") + "},vending_machine_info:{1:" + entry("vending_machine") +
           ",2:" + entry("vending_machine") + "}";
}

// The calls in this table only build rows. No file is touched until a test calls inflict, so the
// order of the rows does not matter.
const Damage DAMAGES[] = {
    {"NoEncoding",
     [] {
         // Three files are spoilt, and each must bring its own error.
         for (const auto file : {PROGRESS_FILE, INVENTORY_FILE, std::string_view("save_storageitem")}) {
             WriteRaw(file, "\xFF\x01 not a save");
         }
     },
     3},
    {"CutShort", [] { WriteSave(PROGRESS_FILE, ReadSave(PROGRESS_FILE).substr(0, 70)); }, 1},
    {"EmptyFile", [] { WriteRaw(INVENTORY_FILE, ""); }, 1},
    {"AMillionBraces", [] { WriteSave(PROGRESS_FILE, std::string(1'000'000, '{')); }, 1},
    {"NoObject", [] { WriteSave(PROGRESS_FILE, "[1,2,3]"); }, 1},
    {"APlayerRecordOfGarbage", [] { WriteSave("UserData", "garbage"); }, 1,
     [] { EXPECT_EQ(ExtensionMethod::DecodeFromBase64(Files::Read(PathOf("UserData") + ".corrupt")), "garbage"); }},
    ShutAway(),
    EndlessRow(),
    {"AFolderInItsPlace",
     [] {
         // The file has to go first, since a folder cannot be created under a name that is taken.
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
           "money:Infinity,energy:1e30",
           // What the game shows is what it saves.
           [] {
               const SaveNode saved = SaveReader::Read(ReadSave(PROGRESS_FILE));
               EXPECT_EQ(saved.Get("level", 0), Facade_GameProgress::UserLevel());
               EXPECT_EQ(saved.Get("game_day", 0), Facade_GameProgress::GameDay());
               EXPECT_EQ(saved.Get("hotel_cleanliness_level", 0), Facade_GameProgress::HotelCleanlinessLevel());
           }),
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
    // Empties the log while counting, so these expected errors do not remain among any that come
    // later.
    EXPECT_EQ(std::exchange(log.errors, {}).size(), GetParam().unreadableFiles);
    driver->Press("BTN_Shop");

    // Some of these hotels have closed for the day.
    Autoplayer player(*driver, Autoplayer::Growth::None);
    // Stops at the second check-in or after 200 turns, whichever comes first. The expectation
    // below tells the two apart.
    for (int turn = 0; turn < 200 && player.Play(0).checkins < 2; ++turn) player.PlayOneTurn();
    EXPECT_GE(player.Play(0).checkins, 2);
    GetParam().check();
}

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(All, DamagedSaves, testing::ValuesIn(DAMAGES), [](const auto& row) { return row.param.name; });

}
}
