/*
 * Connects a currency counter to the inventory: the change event of its value type calls
 * `RefreshAll_Force`, which refreshes the counters of type `Self`. The point setters aim the next
 * burst, with the counter's icon at one end and a given place at the other, so they must be called
 * before the amount changes. On its first frame a counter hands over its icon pivot and canvas,
 * which the setters and `Init` then use.
 */
#include "interface/currency/InventoryHUD.h"

#include "foundation/audio/HapticUtil.h"
#include "interface/currency/EnergyHUD.h"
#include "interface/currency/MoneyHUD.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "player/FPSCameraController.h"
#include "player/PlayerUnit.h"
#include "state/Main.h"
#include "state/facades/Facade_Inventory.h"

namespace Orvanstead {
namespace {

// There is one event per value type, not per currency, so `RefreshAll_Force` has to filter by
// currency itself.
template <class Value>
Event<ECurrency, Value>& ChangeEvent() {
    if constexpr (std::is_same_v<Value, Money>) {
        return Facade_Inventory::OnChangeCurrency_Float;
    } else {
        return Facade_Inventory::OnChangeCurrency_Int;
    }
}

}

template <class Self, class Base, ECurrency CURRENCY>
InventoryHUD<Self, Base, CURRENCY>::InventoryHUD(Setup setup)
    : Base(std::move(setup.counter)), _canvas(std::move(setup.canvas)), _rtfIconPivot(std::move(setup.rtfIconPivot)) {}

template <class Self, class Base, ECurrency CURRENCY>
void InventoryHUD<Self, Base, CURRENCY>::Init() {
    // Acts once, until `HookFirstFrame` clears the flag again. The flag is set even when no canvas
    // is published yet.
    if (std::exchange(_isInitialized, true)) return;
    if (_publishedCanvas) _publishedCanvas->SetSortingOrder(LOCKED_CANVAS_ORDER);
}

template <class Self, class Base, ECurrency CURRENCY>
void InventoryHUD<Self, Base, CURRENCY>::SetUseAbsorbFX(bool use) {
    if (const auto hud = Base::GetFocusedHUD(typeid(Self))) hud->SetUseAbsorbFx(use);
}

// Also switches the absorb effect on. The result is null when no counter of this type has focus,
// so callers check it.
template <class Self, class Base, ECurrency CURRENCY>
Ref<Self> InventoryHUD<Self, Base, CURRENCY>::Arm() {
    SetUseAbsorbFX(true);
    return Base::template GetFocusedHUD<Self>();
}

template <class Self, class Base, ECurrency CURRENCY>
void InventoryHUD<Self, Base, CURRENCY>::SetSpreadPoint(Vec3 worldPositionOnCanvas) {
    const auto hud = Arm();
    if (!hud) return;
    hud->SetSpreadPoint_FromUI(worldPositionOnCanvas);
    if (RTF_iconPivot) hud->SetAbsorbPoint_FromUI(RTF_iconPivot->GetObject().Position());
}

// The reverse of `SetSpreadPoint`: icons leave the counter and fly to the given place.
template <class Self, class Base, ECurrency CURRENCY>
void InventoryHUD<Self, Base, CURRENCY>::SetAbsorbPoint(Vec3 worldPositionOnCanvas) {
    const auto hud = Arm();
    if (!hud) return;
    if (RTF_iconPivot) hud->SetSpreadPoint_FromUI(RTF_iconPivot->GetObject().Position());
    hud->SetAbsorbPoint_FromUI(worldPositionOnCanvas);
}

template <class Self, class Base, ECurrency CURRENCY>
void InventoryHUD<Self, Base, CURRENCY>::SetSpreadPoint_World(Vec3 worldPosition, Ref<Camera> mainCam,
                                                              Ref<RectTransform> uiCanvasRect) {
    const auto hud = Arm();
    if (!hud) return;
    // Without a camera both arguments are replaced, so a canvas passed alone is ignored.
    if (!mainCam) {
        const auto player = PlayerUnit::Current();
        if (!player) return;
        mainCam = player->CamController()->MainCam();
        uiCanvasRect = Main::Instance()->MainRect();
    }
    hud->SetSpreadPoint_FromWorld(worldPosition, mainCam, uiCanvasRect);
    if (RTF_iconPivot) hud->SetAbsorbPoint_FromUI(RTF_iconPivot->GetObject().Position());
}

template <class Self, class Base, ECurrency CURRENCY>
void InventoryHUD<Self, Base, CURRENCY>::RefreshAll_Force(ECurrency currencyType, Value value) {
    if (currencyType != CURRENCY) return;
    Base::RefreshAll(typeid(Self), value, true);
    // An interrupted pulse must not leave the icon scaled.
    if (RTF_iconPivot) RTF_iconPivot->GetObject().SetLocalScale(Vec3(1));
}

// `Init`, the point setters and `RefreshAll_Force` read the published pivot and canvas, not the
// members the constructor filled, so this counter's parts reach them only from here on. Clearing
// the flag lets `Init` set the sorting order on the new canvas.
template <class Self, class Base, ECurrency CURRENCY>
void InventoryHUD<Self, Base, CURRENCY>::HookFirstFrame() {
    this->Refresh(true);
    RTF_iconPivot = _rtfIconPivot;
    _publishedCanvas = _canvas;
    _isInitialized = false;
}

template <class Self, class Base, ECurrency CURRENCY>
void InventoryHUD<Self, Base, CURRENCY>::PlayHaptic() {
    HapticUtil::Haptic(HapticPreset::LightImpact);
}

// The callback takes only a value, while the inventory event also names the currency. The
// counter's own handler is added instead, and `UnregistEvent` removes it by its owner.
template <class Self, class Base, ECurrency CURRENCY>
void InventoryHUD<Self, Base, CURRENCY>::RegistEvent(const Action<Value>& /*callback*/) {
    ChangeEvent<Value>().Add(this, &InventoryHUD::RefreshAll_Force);
}

template <class Self, class Base, ECurrency CURRENCY>
void InventoryHUD<Self, Base, CURRENCY>::UnregistEvent(const Action<Value>& /*callback*/) {
    ChangeEvent<Value>().RemoveAll(this);
}

// The template's bodies are defined in this source file, so a further counter type needs its own
// instantiation here, or its users fail to link.
template class InventoryHUD<MoneyHUD, CurrencyHUDBase_Float, ECurrency::Money>;
template class InventoryHUD<EnergyHUD, CurrencyHUDBase, ECurrency::Energy>;

}
