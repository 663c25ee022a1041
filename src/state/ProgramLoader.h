#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Routine.h"

/// What has to be done once in a process, before the game scene first starts.
namespace Orvanstead::ProgramLoader {

/// Ends at once from the second time on.
Routine Co_Loading();

/// Makes and registers the three save records; `SaveDataManager::LoadAll` reads them.
void LoadDatas();
void InitFacade();
/// Shows the stored amounts without a fly-in.
void InitCurrenyHUD();
/// No static needs setting up at present.
inline void InitStatics() {}
void ReleaseDatas();

}
