// The cheats that change the saved game as a whole.

#include <algorithm>

#include "cheats/CheatLoader.h"
#include "interface/currency/EnergyHUD.h"
#include "interface/currency/MoneyHUD.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/system/Application.h"
#include "platform/system/DataFolder.h"
#include "platform/system/Files.h"
#include "platform/system/Preferences.h"
#include "platform/system/Screen.h"
#include "platform/system/StackTrace.h"
#include "services/session/SessionTimeTracker.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/facades/Facade_Inventory.h"

namespace Orvanstead {
namespace {

constexpr float SLOWEST = 1;
constexpr float FASTEST = 10;

// Worked out at each call, so it follows a change in the screen's size.
Vec3 ScreenCentre() { return {Screen::Size() / 2.0F, 0}; }

/// A link is deleted, not followed.
void DeleteFiles_FromDirectory(const std::string& folder) {
    for (const std::string& path : Files::FilesIn(folder)) {
        Log::Info("Remove File Path(" + path + ")");
        // The try is inside the loop, so one file that cannot be deleted is logged and the rest
        // are still tried.
        try {
            Files::Delete(path);
        } catch (const FileError& failure) {
            Log::Warning(std::string("[DevUI - DeleteFiles_FromDirectory] ") + failure.what() + "\n\n" +
                         StackTrace::Capture());
        }
    }
    // The files of inner folders go the same way, while the folders themselves stay.
    for (const std::string& inner : Files::FoldersIn(folder)) DeleteFiles_FromDirectory(inner);
}

}

void CheatLoader::CheatGetMoney(Money amount) {
    // The point is set before the amount in these four cheats, so that it is in place by the time
    // the balance changes.
    MoneyHUD::SetSpreadPoint(ScreenCentre());
    Facade_Inventory::SetMoney(Facade_Inventory::Money() + amount);
}

void CheatLoader::CheatResetMoney() {
    MoneyHUD::SetAbsorbPoint(ScreenCentre());
    Facade_Inventory::SetMoney({});
}

void CheatLoader::CheatGetEnergy(int amount) {
    EnergyHUD::SetSpreadPoint(ScreenCentre());
    Facade_Inventory::SetEnergy(Facade_Inventory::Energy() + amount);
}

void CheatLoader::CheatResetEnergy() {
    EnergyHUD::SetAbsorbPoint(ScreenCentre());
    Facade_Inventory::SetEnergy(0);
}

// The order matters. Preferences are emptied and saved and the session tracker is stopped while
// the folder can still be written to; then it is sealed, and last its files are deleted, so
// whatever those first steps wrote goes too.
void CheatLoader::ResetAllDatas() {
    Preferences::DeleteAll();
    Preferences::Save();
    SessionTimeTracker::Quit();
    // The rest of this frame, and the quit, would bring files back.
    DataFolder::Seal();
    DeleteFiles_FromDirectory(DataFolder::Path());
    Application::Quit();
}

void CheatLoader::CheatChangeSpeed(const std::string& speed) {
    // An entry of 0 gives 1 and 20 gives 10, while text that is not a number leaves the speed
    // alone.
    if (const auto scale = Parse<float>(speed)) Time::SetScale(std::clamp(*scale, SLOWEST, FASTEST));
}

void CheatLoader::CheatSetLevel(const std::string& amount) {
    const auto level = Parse<int>(amount);
    if (!level) return;
    // Cleared first, so that points gathered at the old level do not count towards the new one.
    Facade_GameProgress::SetUserExp(0);
    Facade_GameProgress::SetUserLevel(*level);
}

void CheatLoader::CheatGetEXP(const std::string& amount) {
    if (const auto exp = Parse<int>(amount)) Facade_GameProgress::AddUserExp(*exp);
}

}
