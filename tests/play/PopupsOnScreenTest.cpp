/*
 * Opens the popups one after another in a running game and checks each in five screen shapes.
 * `InEveryShape` waits until the popup has come to rest, then resizes the screen and runs the
 * given check in each shape. `ExpectUsable` checks that texts fit and that buttons are large
 * enough, on screen and not covered, while `ExpectFiguresInView` does the like for the monitor
 * behind the cashier. Between these checks the tests press the real buttons, so they also show
 * that the popups take effect.
 */
#include <algorithm>

#include "content/screens/Kit.h"
#include "drive/Aiming.h"
#include "interface/popups/expand/PopupBehaviour_ExpandRoom.h"
#include "platform/core/Format.h"
#include "platform/render/Camera.h"
#include "platform/system/Screen.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScrollView.h"
#include "play/PlayTest.h"
#include "play/support/OnScreen.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/facades/Facade_Inventory.h"
#include "support/Usd.h"

namespace Orvanstead::Drive {
namespace {

using Testing::OnScreen;

// Runs from tall to wide with a square between. The last shape is the one in which a test plays on
// after `InEveryShape`.
constexpr std::pair<int, int> SHAPES[] = {{720, 1280}, {768, 1024}, {800, 800}, {2340, 1080}, {1280, 720}};

/// Rooms at each level, dirty and for sale, with the longest prices and income.
class PopupsOnScreen : public PlayTest {
protected:
    // The figures are tied to the tests: $95 pays for the $90 room and leaves $5, and room 101
    // starts at a price of $10.
    void StartAt(int hour) {
        StartFrom({.rooms = 5,
                   .machines = 0,
                   .hasRestroom = false,
                   .day = 128,
                   .hour = hour,
                   .money = Usd(95),
                   .energy = 3,
                   .progressEntries = "room_state:{101:0,102:1,103:0,104:0,105:0},"
                                      "room_price:{101:10,102:40,103:80,104:15,105:40},"
                                      "day_income:{128:98765.5}"});
    }
};

/// Once the popup of that view has eased in: its buttons are where they were a frame ago.
void InEveryShape(Driver& driver, std::string_view popup, const std::function<void()>& check) {
    // The lambda keeps the button centres of its previous check in `last`, and `exchange` stores
    // the new ones while it compares. The first check therefore fails even for a popup at rest,
    // since `last` is still empty.
    Expect(driver, Format("{0} to settle", popup), [popup, last = std::vector<Vec2>()]() mutable {
        const auto roots = Sight::FindByClass(popup);
        if (roots.size() != 1) return false;
        std::vector<Vec2> places;
        for (const auto& button : Testing::Inside(roots[0]->Name(), Sight::Buttons()))
            places.push_back(Sight::CentreOf(*button.object));
        return !places.empty() && std::exchange(last, places) == places;
    });
    for (const auto& [width, height] : SHAPES) {
        // No two shapes share a width, so the width alone tells which one failed.
        SCOPED_TRACE(width);
        Screen::SetSize(width, height);
        // The layout follows the new size as the next frame begins.
        driver.Step(2);
        check();
    }
}

void ExpectUsable(std::string_view popup) {
    const auto roots = Sight::FindByClass(popup);
    // The popup's name is taken from `roots[0]`, so exactly one must be open before anything else
    // is looked at.
    ASSERT_EQ(roots.size(), 1U) << popup;
    for (const auto& text : Testing::Inside(roots[0]->Name(), Sight::Texts()))
        EXPECT_TRUE(text.object->Get<Label>()->Fits()) << text.name << ": " << text.text;

    const Rect screen{Vec2(0), Screen::Size()};
    for (const auto& button : Testing::Inside(roots[0]->Name(), Sight::Buttons())) {
        const Vec2 size = button.object->Get<RectTransform>()->Size();
        // The shorter side counts: a button of 200 by 40 is judged by its 40.
        EXPECT_GE(std::min(size.x, size.y), Content::Kit::SMALLEST_TARGET) << button.name;
        // Blinds and buttons in a scroll view are checked for size only, as a card further down
        // the list may rightly lie off the screen.
        if (button.name.ends_with("Blind") || button.object->GetInParent<ScrollView>()) continue;
        const Rect rect = OnScreen(*button.object);
        EXPECT_TRUE(screen.Contains(rect.min) && screen.Contains(rect.max)) << button.name;
        // Whatever lies over the centre of the button would take the press and be returned here
        // instead.
        EXPECT_EQ(EventSystem::PressTargetAt(Sight::CentreOf(*button.object)), button.object) << button.name;
    }
}

void ExpectFiguresInView() {
    const auto labels = Testing::Inside("_framePurchase", Sight::Texts());
    ASSERT_FALSE(labels.empty());
    for (const auto& label : labels) {
        EXPECT_TRUE(label.object->Get<Label>()->Fits()) << label.text;
        // A label such as "$10.00" must also have its right end clear of the interface. Other
        // labels need only fit.
        if (!label.text.starts_with('$')) continue;
        // These labels stand in the scene and not on the canvas, so the point has to go through
        // the camera before it can be compared with the interface.
        const Vec2 end(
            Camera::Main()->WorldToScreenPoint(label.object->Get<RectTransform>()->WorldPoint(Anchor::Right)));
        EXPECT_FALSE(EventSystem::IsOver(end, Layer::UI)) << label.name;
    }
}

TEST_F(PopupsOnScreen, CashierFitsEveryShapeAndLeavesTheMonitorsFiguresInView) {
    StartAt(10);
    Use(*driver, Sight::FindByClass("InteractableTeleportable").at(0));
    driver->WaitForText(60, "Stay");
    InEveryShape(*driver, "PopupBehaviour_CashierCounter", [] { ExpectUsable("PopupBehaviour_CashierCounter"); });

    PressWhenReady(*driver, "BTN_Self", "103");
    Use(*driver, Await(*driver, "the card or the cash", Reception::HeldOut));
    // The same popup is checked again because it now shows the payment step, and the monitor has
    // figures to read.
    InEveryShape(*driver, "PopupBehaviour_CashierCounter", [] {
        ExpectUsable("PopupBehaviour_CashierCounter");
        ExpectFiguresInView();
    });
}

TEST_F(PopupsOnScreen, ShopPriceAndSummaryFitEveryShapeAndTakeEffect) {
    StartAt(22);
    PressWhenReady(*driver, "BTN_Shop");
    // The room tab comes last so that it is the one in front when the room is bought below.
    for (const char* tab : {"_btnLeftFacility", "_btnLeftRoom"}) {
        PressWhenReady(*driver, tab);
        InEveryShape(*driver, "PopupBehaviour_HotelShop", [] { ExpectUsable("PopupBehaviour_HotelShop"); });
    }
    // The last card, which has to be scrolled to.
    driver->Press("BTN_Purchase", "$90.00");
    Expect(*driver, "room 106 to be built", 10,
           [] { return Facade_GameProgress::GetRoomState(106) == ERoomState::Clean; });
    EXPECT_EQ(Facade_GameProgress::GetRoomState(106), ERoomState::Clean);
    // $95 less $90: the room has been paid for once.
    EXPECT_EQ(Facade_Inventory::Money(), Usd(5));

    Use(*driver, FindNamed("InteractableTouchable", {"Expandable"}));
    InEveryShape(*driver, "PopupBehaviour_ExpandRoom", [] { ExpectUsable("PopupBehaviour_ExpandRoom"); });
    driver->Press("_btnClose");
    // The price tag is used in the scene next, so the popup has to be gone first.
    Expect(*driver, "the expand popup to close", [] { return !ShownPopup<PopupBehaviour_ExpandRoom>(); });

    Use(*driver, FindNamed("InteractableTouchable", {"PriceTag"}));
    InEveryShape(*driver, "PopupBehaviour_UpgradeRoomPrice", [] { ExpectUsable("PopupBehaviour_UpgradeRoomPrice"); });
    driver->Press("BTN_PricePlus");
    driver->Press("BTN_SetPrice");
    // One press of the plus button raises the price from $10 to $10.50, and it counts only once it
    // has been set.
    Expect(*driver, "the new price", [] { return Facade_GameProgress::GetRoomPrice(101) == Usd(10.5); });
    EXPECT_EQ(Facade_GameProgress::GetRoomPrice(101), Usd(10.5));

    PressWhenReady(*driver, "BTN_EndDay");
    InEveryShape(*driver, "PopupBehaviour_DaySummary", [] { ExpectUsable("PopupBehaviour_DaySummary"); });
    driver->Press("BTN_Confirm");
    driver->WaitForText(10, "Day 129");
}

}
}
