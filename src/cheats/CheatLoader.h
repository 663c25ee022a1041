#pragma once

#include "cheats/registry/CheatManager.h"
#include "platform/core/Money.h"

namespace Orvanstead {

/// The game's own cheats. An entry that cannot be read, or is out of range, does nothing.
class CheatLoader {
public:
    enum class ECheatGroup { Money, GameProgress, Room, Facility, Environment, Teleportation };
    friend std::vector<std::string> GroupNames(ECheatGroup /*any*/) {
        return {"Money", "GameProgress", "Room", "Facility", "Environment", "Teleportation"};
    }

    using Console = CheatManager<ECheatGroup>;

    static inline bool IsTestMode = false;
    static inline int Count = 1;

    /// Registers the cheats. Outside a developer build it does nothing.
    static void Init();
    static void Release() { Console::Instance().UnRegisterAll(); }

    static void CheatGetMoney(Money amount);
    static void CheatResetMoney();
    static void CheatGetEnergy(int amount);
    static void CheatResetEnergy();

    /// Empties the data folder and quits.
    static void ResetAllDatas();
    static void CheatChangeSpeed(const std::string& speed);
    static void CheatSetLevel(const std::string& amount);
    static void CheatGetEXP(const std::string& amount);

    static void CheatCleanAllRoom();
    static void CheatTrashOnAllRoom();
    static void CheatExpandRoom(const std::string& amount);
    /// These two take a room's id, one blank, and the value.
    static void SetUpgradeLevel(const std::string& input);
    static void SetUpgradePrice(const std::string& input);

    static void CheatMakeRestroomToiletPaperLess();
    static void CheatMakeRestroomToiletPaperFull();
    static void CheatPickUpToiletPaper();
    static void CheatMakeVendingMachineLess(const std::string& vendingMachineID);
    static void CheatMakeVendingMachineFull(const std::string& vendingMachineID);
    static void CheatUnlockVendingMachine(const std::string& vendingMachineID);
    static void CheatPickUpCan1();
    static void CheatPickUpCan2();
    static void CheatPickUpCan3();

    static void SetHotelLobbyPreset(const std::string& index);
    static void SetHotelEnvPreset(const std::string& index);
    static void CheatPlayerTeleportLobby();
    static void CheatPlayerTeleportRoom(const std::string& input);
};

}
