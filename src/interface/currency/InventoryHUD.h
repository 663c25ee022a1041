#pragma once

#include "interface/currency/CurrencyHUDBase.h"
#include "state/saves/ECurrency.h"

namespace Orvanstead {

struct InventoryHUDSetup {
    CurrencyDisplay::Setup counter;
    /// The canvas that holds the counter and its effect. Author it at order 9500.
    Ref<Canvas> canvas;
    /// At the icon: where gains fly to and spendings fly from. Its scale is reset to 1 at every change.
    Ref<RectTransform> rtfIconPivot;
};

/// The body of `MoneyHUD` and `EnergyHUD`: a counter that follows one currency of the inventory.
///
/// The static operations act on the focused counter, if there is one. Call one of the point operations first and
/// change the amount second.
template <class Self, class Base, ECurrency CURRENCY>
class InventoryHUD : public Base {
public:
    using Setup = InventoryHUDSetup;
    using Value = typename Base::Value;

    static constexpr int LOCKED_CANVAS_ORDER = 9500;

    explicit InventoryHUD(Setup setup);

    /// Puts the counter's canvas above the popups.
    static void Init();
    /// False makes changes count without icons until the next point is set.
    static void SetUseAbsorbFX(bool use);
    /// For a gain from a point of the canvas.
    static void SetSpreadPoint(Vec3 worldPositionOnCanvas);
    /// For a spending toward a point of the canvas.
    static void SetAbsorbPoint(Vec3 worldPositionOnCanvas);
    /// For a gain from a point of the hotel. Without a camera, the player's camera and the main canvas are used.
    static void SetSpreadPoint_World(Vec3 worldPosition, Ref<Camera> mainCam = {},
                                     Ref<RectTransform> uiCanvasRect = {});

    static const Action<>& GoToShopAction() { return _goToShopAction; }
    static void SetGoToShopAction(Action<> action) { _goToShopAction = std::move(action); }

    void RefreshAll_Force(ECurrency currencyType, Value value);

private:
    /// The focused counter, with its effect switched on.
    static Ref<Self> Arm();

    void HookFirstFrame() final;
    void HookDestroy() final { _goToShopAction = {}; }
    void HookAbsorbParticle() final {}
    void HookApplyValue_ForUI(const Value& /*shown*/) final {}
    void PlayHaptic() final;
    void RegistEvent(const Action<Value>& callback) final;
    void UnregistEvent(const Action<Value>& callback) final;

    // Of the counter that started last.
    static inline Ref<Canvas> _publishedCanvas;
    static inline Ref<RectTransform> RTF_iconPivot;
    static inline bool _isInitialized = false;
    static inline Action<> _goToShopAction;

    Ref<Canvas> _canvas;
    Ref<RectTransform> _rtfIconPivot;
};

}
