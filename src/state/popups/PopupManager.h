#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "state/ManagerBase.h"
#include "state/popups/IPopup.h"

namespace Orvanstead {

class PopupManagerBehaviour;

/// Keeps one controller of each popup class, and draws the showing popups in the order they were shown.
class PopupManager final : public ManagerBase<PopupManager> {
public:
    static constexpr std::string_view RESOURCE_PATH = "UI/PopupManager";
    static constexpr int DEFAULT_ORDER = 100;
    static constexpr int SHOWING_ORDER_INTERVAL = 50;

    using Popups = std::vector<Ref<IPopup>>;

    /// False when the popup layer could not be made.
    template <class T>
    static Ref<T> GetPopup() {
        const Factory create = []() -> std::unique_ptr<IPopup> { return std::make_unique<T>(); };
        return Instance().OnGetPopup(typeid(T), create).template As<T>();
    }

    static void AddShow(IPopup& popup);
    static void RemoveShow(IPopup& popup);
    /// Whether a popup without a locked order is showing, such as the shop.
    static bool IsOrdinaryPopupShowing();
    /// From the newest to the oldest.
    static void HideAll(const Popups& withoutSet = {});
    static void DestroyAll(const Popups& withoutSet = {});

private:
    using Factory = std::unique_ptr<IPopup> (*)();

    bool OnInit() override;
    void OnRelease() override;
    Ref<IPopup> OnGetPopup(const std::type_info& type, Factory create);
    void UpdateShowingOrder();

    Ref<PopupManagerBehaviour> _behaviour;
    Popups _popups;
    /// Oldest first.
    Popups _showingPopups;
};

}
