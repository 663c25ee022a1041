/*
 * Puts the given elevator point in the last patrol slot, then starts all staff on that round; an
 * empty round stays empty.
 */
#include "hotel/lobby/StaffManager.h"

#include "hotel/lobby/StaffPatroller.h"

namespace Orvanstead {

void StaffManager::Init(const Ref<Object>& elevatorWallPos) {
    if (!_setup.lobbyPatrolPoints.empty()) _setup.lobbyPatrolPoints.back() = elevatorWallPos;
    for (const auto& staff : _setup.staffs) staff->Init(_setup.lobbyPatrolPoints);
}

void StaffManager::Release() {
    for (const auto& staff : _setup.staffs) staff->Release();
}

}
