/*
 * Registers a view before OnInit and unregisters it after OnRelease, so UIManager can find it
 * during both hooks.
 */
#include "state/widgets/ManagedUI.h"

#include "state/widgets/UIManager.h"

namespace Orvanstead {

void ManagedUI::Init() {
    UIManager::Regist(*this);
    OnInit();
    _isInitialized = true;
}

void ManagedUI::Release() {
    OnRelease();
    UIManager::Unregist(*this);
    _isInitialized = false;
}

}
