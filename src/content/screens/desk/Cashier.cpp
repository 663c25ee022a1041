/*
 * Builds the cashier popup out of its three panels and decides how it lies on the screen. All
 * three panels sit in one frame, which stands upright in a corner or lies along the bottom, and
 * the shape rule behind that is shared with other popups of the desk through `ByCashierShape`.
 */
#include "content/screens/desk/Cashier.h"

#include "content/screens/PopupKit.h"
#include "content/screens/desk/CashierPanels.h"
#include "interface/popups/cashier/CashierCounter.h"
#include "interface/popups/cashier/PopupBehaviour_CashierCounter.h"
#include "platform/scene/Template.h"

namespace Orvanstead::Content {
namespace {

constexpr float EDGE = 12;
constexpr Vec2 UPRIGHT{356, 696};
// The height leaves out the margin below, so that the top edge ends up exactly at `CASHIER_TOP`:
// 12 + 404 = 416.
constexpr Vec2 ON_ITS_SIDE{696, CASHIER_TOP - EDGE};

void Cashier(Object& root) {
    const auto popup = Kit::Popup(root, {.blind = false});
    Object& frame =
        ByCashierShape(Kit::Group(popup.body, "Frame"), Kit::At(Anchor::BottomRight, {-EDGE, EDGE}, UPRIGHT),
                       Kit::At(Anchor::Bottom, {0, EDGE}, ON_ITS_SIDE));
    Object& roomList = Kit::Group(frame, "RoomNumber");
    std::vector<Ref<CashierCounter>> counters{CashierPanels::RoomList(roomList),
                                              CashierPanels::Till(Kit::Group(frame, "CashPanel")),
                                              CashierPanels::Keypad(Kit::Group(frame, "CardPanel"))};
    root.Add<PopupBehaviour_CashierCounter>({
        .frame = popup.frame,
        .appearAnim = Kit::SlideIn(popup),
        .BTN_Quit = Kit::CloseButton(frame, "BTN_Quit"),
        .BTN_RoomNumberClose = Kit::CloseButton(roomList, "BTN_RoomNumberClose"),
        .counters = std::move(counters),
    });
}

}

Object& ByCashierShape(Object& object, const RectLayout& wide, const RectLayout& tall) {
    constexpr float TALL_UP_TO = 0.68F;
    return Kit::ByShape(object, [wide, tall](float aspect) { return aspect > TALL_UP_TO ? wide : tall; });
}

void RegisterCashier() { Templates::Register("UI/Popups/PopupCashierCounter", Cashier); }

}
