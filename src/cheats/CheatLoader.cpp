/*
 * Fills the cheat console with its entries, in a developer build. Init runs one function for each
 * theme, and these pair a Korean caption and description with a function of CheatLoader or a small
 * lambda. Buttons call theirs without input, input fields pass on the typed text as a string, and
 * labels are given a function that makes their text. The parsing and the limits are in the cheats
 * themselves, so a range named in a caption has to be kept in step with them by hand.
 */
#include "cheats/CheatLoader.h"

#include "foundation/settings/BuildSetting.h"
#include "platform/core/Format.h"
#include "platform/system/Screen.h"
#include "services/session/SessionTimeTracker.h"
#include "state/scene/Hotel.h"

namespace Orvanstead {
namespace {

using Cheats = CheatLoader;
using Group = CheatLoader::ECheatGroup;

/// Hours, minutes and seconds: with days in front instead, an hour's play would read as a few minutes.
std::string SessionTime() {
    const auto seconds = static_cast<std::int64_t>(SessionTimeTracker::GetElapsedTimeSeconds());
    // The hours are not wrapped at 24, so they keep growing. 3725 seconds give 3725 / 3600 = 1, 62
    // % 60 = 2 and 3725 % 60 = 5, which is 1 hour, 2 minutes and 5 seconds.
    return Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string Resolution() { return Format("{0}x{1}", Screen::Width(), Screen::Height()); }

void RegisterMoney(CheatRegistry& console) {
    constexpr const char* GAINS = "사용되는 재화를 입력한 개수만큼 획득합니다.";
    constexpr const char* RESETS = "사용되는 재화를 0개로 바꿉니다.";
    // A button has no entry to read, so the lambda fixes the amount. The caption repeats it, and
    // the two have to change together, as they do for the 100 energy below.
    console.RegisterButton(Group::Money, "돈 획득($10k)", GAINS, [] { Cheats::CheatGetMoney(Money::Dollars(10000)); });
    console.RegisterButton(Group::Money, "돈 초기화", RESETS, Cheats::CheatResetMoney);
    console.RegisterButton(Group::Money, "에너지 획득(100)", GAINS, [] { Cheats::CheatGetEnergy(100); });
    console.RegisterButton(Group::Money, "에너지 초기화", RESETS, Cheats::CheatResetEnergy);
}

void RegisterProgress(CheatRegistry& console) {
    const CheatRegistry::Group group = Group::GameProgress;
    console.RegisterButton(group, "게임 초기화", "모든 게임 데이터를 삭제합니다.", Cheats::ResetAllDatas);
    // The range in the caption is the one that CheatChangeSpeed clamps to, so 20 runs at 10.
    console.RegisterInputField(group, "게임 속도 조절(1~10)", "1~10배속으로 조절합니다.", Cheats::CheatChangeSpeed);
    console.RegisterInputField(group, "유저 레벨 설정(exp 자동으로 0됨)", "유저 레벨을 설정합니다.",
                               Cheats::CheatSetLevel);
    console.RegisterInputField(group, "유저 exp 획득", "exp 를 입력한 수만큼 획득합니다.", Cheats::CheatGetEXP);
    // SessionTime and Resolution are passed without being called, so that the label can ask for a
    // new text while it is on show.
    console.RegisterLabel(group, "게임 실행 후 시간", "SessionTracker 현재 플레이한 시간", SessionTime);
    console.RegisterLabel(group, "게임 해상도", "현재 해상도 표기", Resolution);
}

void RegisterRooms(CheatRegistry& console) {
    const CheatRegistry::Group group = Group::Room;
    // Rooms with a guest are left out because the cheat changes rooms in one state: this one takes
    // the dirty rooms, the next the clean ones.
    console.RegisterButton(group, "모든 방 청소", "손님이 있는 방을 제외한 모든 이용가능한 방을 청소합니다.",
                           Cheats::CheatCleanAllRoom);
    console.RegisterButton(group, "모든 방 더럽힘", "손님이 있는 방을 제외한 모든 이용가능한 방을 더럽힙니다.",
                           Cheats::CheatTrashOnAllRoom);
    console.RegisterInputField(group, "방 확장", "최대 확장할 방 번호를 입력합니다.", Cheats::CheatExpandRoom);
    // The room's number and the value share one field, and the blank between them is what
    // ParseRoomAndValue splits at: "101 3" is room 101 and level 3.
    console.RegisterInputField(group, "방 업그레이드 레벨(1~3)",
                               "업그레이드 할 방의 수치를 입력합니다. 입력 포맷: [방번호 레벨] (ex: 101 3)",
                               Cheats::SetUpgradeLevel);
    console.RegisterInputField(group, "방 업그레이드 가격",
                               "업그레이드 할 방의 가격을 입력합니다.\n"
                               "입력 포맷: [방번호 가격] (레벨 별 최대-최소값 범위 내 설정 가능)",
                               Cheats::SetUpgradePrice);
}

void RegisterFacilities(CheatRegistry& console) {
    const CheatRegistry::Group group = Group::Facility;
    console.RegisterButton(group, "1층 화장실 휴지 부족", "1층 화장실 모든 칸의 휴지를 부족하게 만듭니다.",
                           Cheats::CheatMakeRestroomToiletPaperLess);
    console.RegisterButton(group, "1층 화장실 휴지 가득", "1층 화장실 모든 칸의 휴지를 가득 채웁니다.",
                           Cheats::CheatMakeRestroomToiletPaperFull);
    console.RegisterButton(group, "화장지 들기", "화장지를 듭니다.", Cheats::CheatPickUpToiletPaper);
    // The two numbers are the ids of the lobby's and the lounge's machines; StockMachine ignores
    // others.
    console.RegisterInputField(group, "자판기 제품 부족", "해당 번호(1-2)의 자판기의 제품을 부족하게 만듭니다.",
                               Cheats::CheatMakeVendingMachineLess);
    console.RegisterInputField(group, "자판기 제품 가득", "해당 번호(1-2)의 자판기의 제품을 가득 채웁니다.",
                               Cheats::CheatMakeVendingMachineFull);
    console.RegisterButton(group, "캔1 들기", "캔1을 듭니다.", Cheats::CheatPickUpCan1);
    console.RegisterButton(group, "캔2 들기", "캔2을 듭니다.", Cheats::CheatPickUpCan2);
    console.RegisterButton(group, "캔3 들기", "캔3을 듭니다.", Cheats::CheatPickUpCan3);
}

void RegisterPlaces(CheatRegistry& console) {
    // The upper limit in this caption and the next comes from Hotel's constants, so it follows
    // them when variants are added.
    console.RegisterInputField(Group::Environment,
                               Format("호텔 로비 프리셋 설정(1~{0})", Hotel::MAX_HOTEL_LOBBY_VARIANT_COUNT),
                               "호텔 로비 프리셋을 설정합니다.", Cheats::SetHotelLobbyPreset);
    console.RegisterInputField(Group::Environment,
                               Format("호텔 배경 프리셋 설정(1~{0})", Hotel::MAX_HOTEL_ENV_VARIANT_COUNT),
                               "호텔 배경 프리셋을 설정합니다.", Cheats::SetHotelEnvPreset);
    console.RegisterButton(Group::Teleportation, "1층 로비 카운터로 이동", "플레이어의 위치를 1층 로비로 이동시킵니다.",
                           Cheats::CheatPlayerTeleportLobby);
    console.RegisterInputField(Group::Teleportation, "방으로 이동", "이동할 방 번호를 입력합니다.",
                               Cheats::CheatPlayerTeleportRoom);
}

}

void CheatLoader::Init() {
    if (!BuildSetting::IS_DEV()) return;
    // The functions share one signature, which lets the braced list have a single element type; a
    // new one has to take the registry alone. Entries are registered in the order of this list.
    for (const auto add : {RegisterMoney, RegisterProgress, RegisterRooms, RegisterFacilities, RegisterPlaces}) {
        add(Console::Instance());
    }
}

}
