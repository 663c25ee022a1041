/*
 * Tests the developer's cheat console through its own buttons, and the file in which it remembers
 * entries and the last open tab. Most tests start a game with the developer flag, open the console
 * with a double tap, choose a tab, type an entry and run a cheat, then check the game's state or
 * the text on screen. Tests about remembered values write the file before the game starts, because
 * it is read back from there. The last ones cover damaged files and the cheat that wipes the data
 * folder.
 */
#include <filesystem>

#include "cheats/CheatLoader.h"
#include "cheats/panel/CheatGroupButton.h"
#include "drive/Sight.h"
#include "platform/core/Format.h"
#include "platform/core/Time.h"
#include "platform/scene/World.h"
#include "platform/system/Application.h"
#include "platform/system/DataFolder.h"
#include "platform/system/Files.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "play/GuestWatch.h"
#include "play/PlayTest.h"
#include "player/PlayerUnit.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/facades/Facade_Inventory.h"
#include "support/Usd.h"

namespace Orvanstead::Drive {
namespace {

using Progress = Facade_GameProgress;
using Cells = Progress::Cells;

// The console exists only with this flag; the first test below starts without it.
constexpr Game::Options DEVELOPER{.isDeveloper = true};

// Unlike a fixture that starts the game in SetUp, this leaves the start to each test, so that a
// test can first put files in place.
struct Cheats : PlayTest {
    // The console opens on the second tap. The check in between shows that a single tap, such as
    // one made by accident, does not open it.
    void Open() {
        PressWhenReady(*driver, "BTN_CheatOn");
        EXPECT_FALSE(Sight::HasText("AppInfo"));
        driver->Press("BTN_CheatOn");
    }

    /// A control in the listed item whose caption starts so.
    static Ref<Object> Control(std::string_view caption, std::string_view name) {
        // Searches the items listed at this moment, so the right tab has to be open. The first
        // caption that begins with the text wins, and finding none ends the test with a message.
        for (const auto& item : Sight::FindByClass("CheatItemView")) {
            if (item->Find("_textName")->Get<Label>()->Text().starts_with(caption)) return item->Find(name);
        }
        throw Failure("no cheat is listed as " + std::string(caption));
    }

    // Opens the tab first, because the item is then looked up in the list shown. Without an entry
    // the input field is left as it is.
    void Run(std::string_view tab, std::string_view caption, std::string_view entry = {}) {
        driver->Press("_groupBtn", tab);
        if (!entry.empty()) {
            driver->Press(Control(caption, "_inputField"));
            driver->Type(entry);
        }
        driver->Press(Control(caption, "_buttonExecute"));
    }
};

Vec3 PlayerPosition() { return PlayerUnit::Current()->GetObject().Position(); }
bool Carries(EPickupItemType type) { return PlayerUnit::Current()->HeldItemStack()->CurrentItemType() == type; }

TEST_F(Cheats, AreNowhereWithoutTheDeveloperFlag) {
    Start();
    EXPECT_FALSE(Sight::FindControl("BTN_CheatOn"));
    // Without the flag there is no button, no manager object in the world and no file on disk.
    for (const auto& root : World::Roots()) EXPECT_NE(root->Name(), "[CheatManager]");
    EXPECT_FALSE(Files::Exists(CheatMetaData::FILE_PATH()));
}

TEST_F(Cheats, DoWhatTheySay) {
    // The steps run in order in one game and build on each other: rooms are dirtied and then
    // cleaned, room 105 is added before it is priced and visited, and the toilet paper is refused
    // because the can is still in hand. An entry that cannot be taken as typed is checked too:
    // "101  3" leaves the level at 1, a price of 99 ends up as 40, and a speed of 25 as 10. The
    // speed comes last, so no other step runs faster than normal.
    const struct {
        const char* tab;
        const char* caption;
        const char* entry;
        bool (*holds)();
    } steps[] = {
        {"Money", "돈 획득", "", [] { return Facade_Inventory::Money() == Usd(10000); }},
        {"Money", "돈 초기화", "", [] { return Facade_Inventory::Money() == Usd(0); }},
        {"Money", "에너지 획득", "", [] { return Facade_Inventory::Energy() == 100; }},
        {"Money", "에너지 초기화", "", [] { return Facade_Inventory::Energy() == 0; }},
        {"GameProgress", "유저 레벨", "7", [] { return Progress::UserLevel() == 7 && Progress::UserExp() == 0; }},
        {"GameProgress", "유저 exp", "30", [] { return Progress::UserExp() == 30 && Sight::HasText("1280x720"); }},
        {"Room", "모든 방 더럽힘", "", [] { return Progress::GetRoomState(104) == ERoomState::Dirty; }},
        {"Room", "모든 방 청소", "", [] { return Progress::GetRoomState(104) == ERoomState::Clean; }},
        {"Room", "방 확장", "105", [] { return Progress::MaxRoomID() == 105; }},
        {"Room", "방 업그레이드 레벨", "101  3", [] { return Progress::GetRoomLevel(101) == 1; }},
        {"Room", "방 업그레이드 레벨", "101 2", [] { return Progress::GetRoomLevel(101) == 2; }},
        {"Room", "방 업그레이드 가격", "101 99", [] { return Progress::GetRoomPrice(101) == Usd(40); }},
        {"Room", "방 업그레이드 가격", "105 12.5", [] { return Progress::GetRoomPrice(105) == Usd(12.5); }},
        {"Facility", "1층 화장실 휴지 부족", "",
         [] { return Progress::GetRestroomCellAvailableCnts(1) == Cells(3, 0); }},
        {"Facility", "1층 화장실 휴지 가득", "",
         [] { return Progress::GetRestroomCellAvailableCnts(1) == Cells(3, 5); }},
        {"Facility", "자판기 제품 부족", "1",
         [] { return Progress::GetVendingMachineCellAvailableCnts(1) == Cells(3, 0); }},
        {"Facility", "자판기 제품 가득", "1",
         [] { return Progress::GetVendingMachineCellAvailableCnts(1) == Cells(3, 6); }},
        {"Facility", "캔2", "", [] { return Carries(EPickupItemType::Can2); }},
        {"Facility", "화장지", "", [] { return Sight::HasText("already carrying"); }},
        {"Teleportation", "방으로", "105", [] { return PlayerPosition().x > 24; }},
        {"Teleportation", "1층 로비", "", [] { return PlayerPosition().x < 0; }},
        {"GameProgress", "게임 속도", "25", [] { return Time::Scale() == 10; }},
    };
    StartFrom({.roomLevel = 1, .hour = 22}, DEVELOPER);
    Open();
    for (const auto& step : steps) {
        Run(step.tab, step.caption, step.entry);
        // The condition is waited for, but briefly: a cheat has to act almost at once, not when
        // something else in the game happens to bring the same state about.
        Expect(*driver, Format("{0} {1} to take effect", step.caption, step.entry), 0.5, step.holds);
    }
}

TEST_F(Cheats, SurviveAnyEntryAndTheNextDay) {
    StartFrom({.rooms = 2, .hour = 22}, DEVELOPER);
    Open();
    for (const char* tab : {"GameProgress", "Room", "Facility", "Environment", "Teleportation"}) {
        driver->Press("_groupBtn", tab);
        for (const auto& item : Sight::FindByClass("CheatItemInputField")) {
            // The large numbers still fit in 32 bits, but adding to them or multiplying them may
            // not; "nan" parses as a number and yet fails every comparison. The last entry is a
            // plain 1, so each field ends on a usable value, and the final check of this test
            // looks for that 1.
            for (const char* entry : {"2000000000", "-2000000000", "101 2000000000", "101 nan", "nan", "0", "1"}) {
                driver->Press(item->Find("_inputField"));
                driver->Type(entry);
                driver->Press(item->Find("_buttonExecute"));
            }
        }
    }
    // Taken after all the entries. The next day must bring back the same number of rooms, so
    // whatever the entries did to the progress can still be loaded.
    const std::size_t cells = Sight::FindByClass("RoomGroup").size();
    EXPECT_EQ(Sight::FindByClass("RestroomObject").size(), 1U);
    // The console is closed before the autoplayer takes over the screen.
    driver->Press("_btnClose");

    Autoplayer(*driver, Autoplayer::Growth::None).EndDay();
    EXPECT_EQ(Sight::FindByClass("RoomGroup").size(), cells);
    Open();
    EXPECT_EQ(Control("방으로", "_placeholder")->Get<Label>()->Text(), "1");
}

TEST_F(Cheats, AtTenTimesTheSpeedGuestsStillArriveQueueAndLeave) {
    StartFrom({.rooms = 6}, DEVELOPER);
    GuestWatch::Begin();
    // The first customer is served at normal speed, so that there is a guest to follow before the
    // clock is sped up.
    Autoplayer player(*driver, Autoplayer::Growth::None);
    while (Progress::GetDayCustomer(Progress::GameDay()) == 0) player.PlayOneTurn();
    // The reference turns false once its object is destroyed, which is how the test notices that a
    // guest has left.
    const Ref<Object> served = Sight::FindByClass("HotelGuest").front();
    Open();
    Run("GameProgress", "게임 속도", "10");

    Expect(*driver, "the guest served first to leave", 12, [&] { return !served; });
    for (const char* kind : {"RestroomGuest", "VendingmachineGuest", "ElevatorGuest"}) {
        // Gives an empty reference until a guest of this kind appears, so it can be asked again
        // and again while waiting.
        const auto first = [kind] {
            const auto guests = Sight::FindByClass(kind);
            return guests.empty() ? Ref<Object>() : guests.front();
        };
        // The same guest is followed from arrival to departure. Counting guests would not do,
        // since a new one may come as another leaves.
        const Ref<Object> guest = Await(*driver, Format("a {0}", kind), 5, first);
        Expect(*driver, Format("the {0} to leave", kind), 10, [&] { return !guest; });
    }
    // New guests must still be arriving, and not only leaving, at this speed.
    EXPECT_GE(Sight::FindByClass("HotelGuest").size(), 5U);
}

TEST_F(Cheats, ComeBackAfterARestartAndKnowFiveKindsOfItem) {
    // The hash is what the file stores in place of a cheat's name. If it gave other values,
    // entries saved earlier would no longer be found, so one result is fixed here.
    EXPECT_EQ(CheatMetaData::Hash("abc"), 1099313834);
    CheatMetaData earlier;
    // Stands for a file left by an earlier run. The leading space and the capitals must not keep
    // the value from being read as true.
    earlier.SetStatus("Environment", "Box", " TRUE");
    earlier.SetStatus("Environment", "Slide", "0.25");
    earlier.SetLastSelectGroupIndex(5);
    Start(DEVELOPER);

    auto& console = CheatLoader::Console::Instance();
    bool isOn = false;
    float value = 0;
    // Registering with a remembered status calls the function at once, so isOn is already true
    // before anything is pressed.
    EXPECT_EQ(console.RegisterCheckBox(
                  "Environment", "Box", "Boxes", [&](bool on) { isOn = on; }, true),
              30);
    // The name is already taken in this group, and the next call uses a group that is not
    // accepted. Both are refused with a logged error and use up no number: the slider after them
    // gets 31, right after 30.
    EXPECT_EQ(console.RegisterLabel("Environment", "Box", "", {}), CheatRegistry::REFUSED);
    EXPECT_EQ(console.RegisterLabel(CheatLoader::ECheatGroup{7}, "Box", "", {}), CheatRegistry::REFUSED);
    EXPECT_EQ(console.RegisterSlider(
                  "Environment", "Slide", "", [&](float slid) { value = slid; }, true),
              31);
    // Takes the two expected errors out of the log while counting them.
    EXPECT_EQ(std::exchange(log.errors, {}).size(), 2U);
    EXPECT_TRUE(isOn);
    EXPECT_EQ(value, 0.25F);

    Open();
    // No tab is pressed before this: the remembered index makes the console open on the group that
    // holds these two items.
    for (const char* control : {"_buttonExecute", "_buttonInfo"}) driver->Press(Control("Box", control));
    EXPECT_TRUE(Sight::HasText("Boxes"));
    // A press on the slider lands on its middle, so the stored 0.25 becomes about 0.5 when the
    // item is run.
    for (const char* control : {"_slider", "_buttonExecute"}) driver->Press(Control("Slide", control));
    EXPECT_FALSE(isOn);
    EXPECT_NEAR(value, 0.5F, 0.01F);
    // Read from the file again, not from the running console, which shows that the change was
    // saved.
    EXPECT_EQ(CheatMetaData::CreateMetaData().GetStatus("Environment", "Box"), "False");
}

TEST_F(Cheats, OpenOnASecondTapWithinHalfASecondOfGameTime) {
    // A tap takes two frames of its own, and the clock runs at the console's game speed.
    const struct {
        const char* speed;
        double gap;
        bool opens;
    } pairs[] = {{"1", 0.4, true}, {"1", 0.6, false}, {"10", 0, true}, {"10", 0.06, false}};
    Start(DEVELOPER);
    Open();
    for (const auto& pair : pairs) {
        Run("GameProgress", "게임 속도", pair.speed);
        driver->Press("_btnClose");
        // Long enough for the last tap to be forgotten, at either speed.
        driver->Wait(1);
        driver->Press("BTN_CheatOn");
        driver->Wait(pair.gap);
        driver->Press("BTN_CheatOn");
        EXPECT_EQ(Sight::HasText("AppInfo"), pair.opens) << pair.speed << ' ' << pair.gap;
        // A late tap is a first one again.
        if (!pair.opens) driver->Press("BTN_CheatOn");
        // The next round needs an open console to set its speed, so the test cannot go on without
        // one.
        ASSERT_TRUE(Sight::HasText("AppInfo")) << pair.speed << ' ' << pair.gap;
    }
}

TEST_F(Cheats, ListTheRememberedGroupAndLightOnlyATappedTab) {
    // Finds a tab by its caption and reads the colour of its inner image, which shows whether it
    // is lit.
    const auto tabColor = [](std::string_view group) {
        for (const auto& tab : Sight::FindByClass("CheatGroupButton")) {
            if (tab->Find("_textName")->Get<Label>()->Text() == group)
                return tab->Find("_imgInner")->Get<Image>()->Color();
        }
        throw Failure("no tab " + std::string(group));
    };
    CheatMetaData earlier;
    earlier.SetLastSelectGroupIndex(9);
    Start(DEVELOPER);
    Open();
    EXPECT_TRUE(Sight::HasText("방으로 이동"));
    // The remembered group is listed, but its tab stays unlit because nobody has tapped it in this
    // run.
    EXPECT_EQ(tabColor("Teleportation"), CheatGroupButton::COLOR_DESELECTED);

    driver->Press("_groupBtn", "Room");
    EXPECT_TRUE(Sight::HasText("모든 방 청소"));
    EXPECT_FALSE(Sight::HasText("방으로 이동"));
    EXPECT_EQ(tabColor("Room"), CheatGroupButton::COLOR_SELECTED);
    driver->Press("_groupBtn", "Money");
    // Lighting one tab has to put out the one before it.
    EXPECT_EQ(tabColor("Room"), CheatGroupButton::COLOR_DESELECTED);
    EXPECT_EQ(tabColor("Money"), CheatGroupButton::COLOR_SELECTED);
    // The tap is saved at once, without waiting for the console to close or the game to end.
    EXPECT_EQ(CheatMetaData::CreateMetaData().LastSelectGroupIndex(), 1);
}

TEST_F(Cheats, ReadWhatTheirFileHoldsAndMendItOnTheNextSave) {
    // The key is the hash of the group and the name joined by an underscore, which is how the
    // status of "Kept" in "Money" is found below.
    const std::string entry =
        Format(R"([{"GroupCheatHash": {0}, "Status": "kept"}])", CheatMetaData::Hash("Money_Kept"));
    // Each case gives a file's text, the index and status expected from it, and the number of
    // errors logged. Missing parts fall back to defaults and unknown ones are ignored. The text
    // that lacks its closing brace is dropped as a whole: its index of 2 is not used and 0 is
    // expected.
    const struct {
        std::string text;
        int index;
        const char* kept;
        std::size_t errors;
    } files[] = {
        {R"({"_lastSelectGroupIndex": 4})", 4, "", 0},
        {R"({"other": 1, "_cheatStatusDatas": )" + entry + "}", 0, "kept", 0},
        {R"({"_lastSelectGroupIndex": 2, "_cheatStatusDatas": )" + entry, 0, "", 1},
        {"", 0, "", 0},
    };
    for (const auto& file : files) {
        Files::Replace(CheatMetaData::FILE_PATH(), file.text);
        CheatMetaData record = CheatMetaData::CreateMetaData();
        EXPECT_EQ(std::exchange(log.errors, {}).size(), file.errors) << file.text;
        // Saving writes the file anew, so even after a damaged one the next read gives a whole
        // record: the new status together with what could be kept of the old.
        record.SetStatus("Money", "Run", "1");

        CheatMetaData reread = CheatMetaData::CreateMetaData();
        EXPECT_EQ(reread.LastSelectGroupIndex(), file.index) << file.text;
        EXPECT_EQ(reread.GetStatus("Money", "Kept"), file.kept) << file.text;
        EXPECT_EQ(reread.GetStatus("Money", "Run"), "1") << file.text;
    }
}

TEST_F(Cheats, TheWipeFollowsNoLinkAndNothingIsWrittenAfterIt) {
    const std::filesystem::path folder = DataFolder::Path();
    // Beside the data folder, reached from inside it only through the link.
    const auto outside = folder.parent_path() / "outside";
    std::filesystem::create_directories(outside);
    std::filesystem::create_directories(folder / "inner");
    std::filesystem::create_directory_symlink(outside, folder / "link");
    // One file that the wipe has to delete and one behind the link that it has to leave alone.
    for (const auto& place : {outside, folder / "inner"}) Files::Replace(place / "file", "");

    Start(DEVELOPER);
    Open();
    Run("GameProgress", "게임 초기화");
    EXPECT_TRUE(Application::IsQuitRequested());
    // A change after the wipe, followed by the end of the game: neither may write a save into the
    // emptied folder.
    Facade_Inventory::SetMoney(Usd(1));
    driver.reset();

    EXPECT_EQ(Files::FilesIn(folder), std::vector<std::string>());
    // The subfolder itself stays and is empty; this call would throw if the folder were gone.
    EXPECT_TRUE(std::filesystem::is_empty(folder / "inner"));
    EXPECT_TRUE(Files::Exists(outside / "file"));
}

}
}
