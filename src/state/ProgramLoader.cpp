/*
 * Brings up the saved state once per process: `Co_Loading` registers the records, has them read,
 * starts the facades on them and then fills the currency displays from the facades. Each of these
 * steps builds on the one before it, so their order is fixed. A flag private to this code makes
 * later calls end at once.
 */
#include "state/ProgramLoader.h"

#include "cheats/CheatLoader.h"
#include "foundation/performance/FrameHelper.h"
#include "foundation/startup/Loader.h"
#include "interface/currency/EnergyHUD.h"
#include "interface/currency/MoneyHUD.h"
#include "interface/overlays/SimpleLoading.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/facades/Facade_Inventory.h"
#include "state/facades/Facade_StorageItem.h"
#include "state/saves/SaveDataManager.h"
#include "state/saves/SaveData_GameProgress.h"
#include "state/saves/SaveData_Inventory.h"
#include "state/saves/SaveData_StorageItem.h"

namespace Orvanstead::ProgramLoader {
namespace {

constexpr int FRAME_RATE_AVERAGE_FRAMES = 10;

bool isLoaded = false;

}

Routine Co_Loading() {
    if (isLoaded) co_return;
    // Until the loading scene is done, its own screen is the cover.
    if (Loader::IsDone() && !SimpleLoading::IsVisibleFullOfScreen()) {
        SimpleLoading::ShowFullOfScreen();
        // The load below runs without a pause, so the cover gets a frame to appear first.
        co_await NextFrame{};
    }
    LoadDatas();
    SaveDataManager::LoadAll();
    // The progress facade corrects its record as it starts, so the files must have been read by
    // then.
    InitFacade();
    InitCurrenyHUD();
    co_await NextFrame{};

    FrameHelper::Init(true, FRAME_RATE_AVERAGE_FRAMES);
    CheatLoader::Init();
    isLoaded = true;
}

void LoadDatas() {
    SaveDataManager::TryRegistData(std::make_shared<SaveData_GameProgress>());
    SaveDataManager::TryRegistData(std::make_shared<SaveData_Inventory>());
    SaveDataManager::TryRegistData(std::make_shared<SaveData_StorageItem>());
}

void InitFacade() {
    Facade_GameProgress::TryInit();
    Facade_Inventory::TryInit();
    Facade_StorageItem::TryInit();
}

void InitCurrenyHUD() {
    // Switched off first, so that the refresh below already runs without the fly-in.
    MoneyHUD::SetUseAbsorbFX(false);
    EnergyHUD::SetUseAbsorbFX(false);
    MoneyHUD::RefreshAll(typeid(MoneyHUD), Facade_Inventory::Money(), true);
    EnergyHUD::RefreshAll(typeid(EnergyHUD), Facade_Inventory::Energy(), true);
}

void ReleaseDatas() {
    Facade_GameProgress::TryRelease();
    Facade_Inventory::TryRelease();
    Facade_StorageItem::TryRelease();
    SaveDataManager::TryRelease();
}

}
