/*
 * Makes each controller on first request and keeps a second list of those that are showing.
 * Controllers report to `AddShow` and `RemoveShow` themselves, and both hand out the sorting
 * orders anew by place in that list. The layer object made in `OnInit` owns the controllers, hosts
 * their routines and is the parent of their views; without it a request warns and returns null.
 */
#include "state/popups/PopupManager.h"

#include <algorithm>

#include "interface/currency/EnergyHUD.h"
#include "interface/currency/MoneyHUD.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/Template.h"
#include "state/popups/PopupManagerBehaviour.h"
#include "state/scene/CamContainer.h"

namespace Orvanstead {
namespace {

/// A copy, since hiding a popup may change the list.
PopupManager::Popups Without(PopupManager::Popups popups, const PopupManager::Popups& withoutSet) {
    for (const Ref<IPopup>& spared : withoutSet) std::erase(popups, spared);
    return popups;
}

// Compares the exact class, so a popup derived from `type` does not match.
bool IsOfClass(const IPopup& popup, const std::type_info& type) { return typeid(popup) == type; }

}

void PopupManager::AddShow(IPopup& popup) {
    PopupManager& manager = Instance();
    if (!manager._behaviour) return Log::Warning("[PopupManager - OnAddShow] PopupManager is not initialized !");
    manager._showingPopups.emplace_back(popup);
    manager.UpdateShowingOrder();
}

void PopupManager::RemoveShow(IPopup& popup) {
    PopupManager& manager = Instance();
    std::erase(manager._showingPopups, &popup);
    manager.UpdateShowingOrder();
}

bool PopupManager::IsOrdinaryPopupShowing() {
    return std::ranges::any_of(Instance()._showingPopups,
                               [](const auto& popup) { return popup && !popup->IsOrderLocked(); });
}

void PopupManager::HideAll(const Popups& withoutSet) {
    const Popups popups = Without(Instance()._showingPopups, withoutSet);
    for (auto popup = popups.rbegin(); popup != popups.rend(); ++popup) {
        if (*popup) (*popup)->Hide();
    }
}

void PopupManager::DestroyAll(const Popups& withoutSet) {
    for (const Ref<IPopup>& popup : Without(Instance()._popups, withoutSet)) {
        // Only the view goes. The controller stays in `_popups` and builds a new view at its next
        // show.
        if (popup) popup->DestoryHierarchy();
    }
}

bool PopupManager::OnInit() {
    _behaviour = Template<PopupManagerBehaviour>(Templates::Find(RESOURCE_PATH)).Instantiate();
    if (!_behaviour) {
        Log::Error(Format("[PopupManager - InitBehaviour] Behaviour({0}) is not exist!", RESOURCE_PATH));
        return false;
    }
    // Keeps the layer, and with it the controllers it owns, when another scene loads.
    _behaviour->GetObject().KeepAcrossLoads();
    MoneyHUD::Init();
    EnergyHUD::Init();
    return true;
}

void PopupManager::OnRelease() {
    if (_behaviour) {
        // The layer lasts to the end of the frame, in which a hide that came to its end would start a new manager.
        _behaviour->StopAllCoroutines();
        _behaviour->GetObject().Destroy();
    }
    _behaviour = {};
    // These lists hold references only; the controllers themselves belong to the layer.
    _popups.clear();
    _showingPopups.clear();
}

Ref<IPopup> PopupManager::OnGetPopup(const std::type_info& type, Factory create) {
    if (!_behaviour) {
        Log::Warning("[PopupManager - OnGetPopup] PopupManager is not initialized !");
        return {};
    }
    for (const Ref<IPopup>& popup : _popups) {
        if (IsOfClass(*popup, type)) return popup;
    }
    IPopup& popup = _behaviour->Adopt(create());
    // Listed before `Init`, so that a request for the same class from within its `OnInit` finds
    // this controller and does not make a second.
    _popups.emplace_back(popup);
    popup.Init(_behaviour);
    return popup;
}

void PopupManager::UpdateShowingOrder() {
    // After a release the layer is gone, and a late `RemoveShow` ends here.
    if (!_behaviour || _showingPopups.empty()) return;
    const Ref<Camera> camera = CamContainer::UICam();
    _behaviour->RefreshCanvas(camera, DEFAULT_ORDER);
    int order = DEFAULT_ORDER;
    for (const Ref<IPopup>& popup : _showingPopups) {
        popup->RefreshCanvas(camera, order);
        // Three showing popups get 100, 150 and 200. One with a locked order still uses up its
        // step: if the second is locked, the third gets 200 all the same.
        order += SHOWING_ORDER_INTERVAL;
    }
}

}
