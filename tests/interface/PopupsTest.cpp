/*
 * Works the popups and cashier panels as a player would, by clicking named buttons, moving a
 * slider and holding the pointer down. Requests carry callbacks that decide what is accepted, and
 * the tests count or record what those callbacks see. Popup templates are registered under the
 * path the popup is built from, with widgets whose names the checks use. Much of the checking
 * concerns timing: popups that are still hiding, focus that moves on, and holds that stop too
 * early.
 */
#include "interface/hud/HoldableInteractionHandler.h"
#include "interface/popups/cashier/CashierCounter_Card.h"
#include "interface/popups/cashier/CashierCounter_Cash.h"
#include "interface/popups/expand/PopupExpandRoom.h"
#include "interface/popups/guide/PopupGuideInteraction.h"
#include "interface/popups/price/PopupUpgradeRoomPrice.h"
#include "interface/popups/shop/Unit_UpgradeRoom.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Slider.h"
#include "player/interaction/IHoldInteractable.h"
#include "support/InterfaceTest.h"
#include "support/Usd.h"

namespace Orvanstead {
namespace {

using namespace Testing;

class Cashier : public InterfaceTest {
protected:
    Cashier() {
        // Comparing floats for equality works because 37.5 has an exact binary form; a sum built
        // up from inexact cents could miss it.
        request.CheckValidation = [](float amount) { return amount == 37.5F; };
        request.OnSuccess = [this](float /*amount*/, Vec3 /*button*/) { ++accepted; };
        request.OnFailure = [this] { ++refused; };
    }

    /// Each character is the name of a button.
    void Press(std::string_view keys) const {
        for (const char key : keys) Click(std::string(1, key));
    }

    PopupData_CashierCounter request;
    // Both counters run on through a whole test, since each Init receives the same request and
    // nothing sets them back.
    int accepted = 0;
    int refused = 0;
};

TEST_F(Cashier, CashAddsUpExactlyAndUndoes) {
    auto& panel = screen->Add<CashierCounter_Cash>({.canvasGroup = Make<GroupFader>(),
                                                    .btnOK = Make<Button>("="),
                                                    .inputDisplay = Make<Label>("sum"),
                                                    .btnDollar1 = Make<Button>("d"),
                                                    .btnCent25 = Make<Button>("q"),
                                                    .btnCent1 = Make<Button>("c"),
                                                    .btnUndo = Make<Button>("<"),
                                                    .btnReset = Make<Button>("x")});
    // Undo on an empty sum does nothing, and a reset forgets the steps too: in "ddx<q" the undo
    // finds nothing to take back, and 25 cents remain. After sixteen dollars the first undo
    // removes one and the second removes the other fifteen together, so old steps are merged and
    // not kept singly.
    const std::pair<std::string, const char*> cases[] = {{"dddqcc", "$3.27"},
                                                         {"dq<c", "$1.01"},
                                                         {"d<<", "$0.00"},
                                                         {"ddx<q", "$0.25"},
                                                         {std::string(16, 'd') + "<", "$15.00"},
                                                         {std::string(16, 'd') + "<<", "$0.00"}};
    for (const auto& [keys, shown] : cases) {
        panel.Init(true, request);
        Press(keys);
        EXPECT_EQ(Text("sum"), shown) << keys;
    }
    // Carries on from the $0.00 of the last case. 3749 cents make 37.49, which is refused; the
    // refusal keeps the sum, so one more cent makes 37.50 and is accepted.
    Press(std::string(3749, 'c') + "=c=");
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(accepted, 1);
}

TEST_F(Cashier, TheKeypadTypesOneNumberAndRefusesWhatIsNone) {
    CashierCounter_Card::Setup keypad{.canvasGroup = Make<GroupFader>(),
                                      .btnOK = Make<Button>("="),
                                      .inputDisplay = Make<Label>("typed"),
                                      .btnDecimal = Make<Button>("."),
                                      .btnClear = Make<Button>("x"),
                                      .btnDelete = Make<Button>("<")};
    // Names of one character are needed here, because Press clicks a button for each character.
    for (int digit = 0; digit < 10; ++digit) keypad.btnNum[digit] = Make<Button>(std::to_string(digit));
    auto& panel = screen->Add<CashierCounter_Card>(std::move(keypad));
    // A second decimal point is ignored, a point typed first gets a zero before it, and a digit
    // replaces a lone zero, so "5x7" ends as 7 and not 07. Deleting at zero leaves zero, which the
    // request then refuses.
    const std::pair<const char*, const char*> cases[] = {{"37..5=", "37.5"}, {".", "0."},  {".<", "0"},
                                                         {"5x0", "0"},       {"5x7", "7"}, {"<=", "0"}};
    for (const auto& [keys, shown] : cases) {
        panel.Init(true, request);
        Press(keys);
        EXPECT_EQ(Text("typed"), shown) << keys;
    }
    // Four hundred nines lie far beyond what a float or double can hold, and confirming them must
    // end in a refusal. With the zero of the last case that makes two refusals, and the one
    // acceptance is the 37.5 of the first.
    Press(std::string(400, '9') + "=");
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(refused, 2);
}

class PricePopup : public InterfaceTest {
protected:
    /// Room 101, once priced 14 and now 11, with 8 energy to spend.
    Ref<PopupUpgradeRoomPrice> Open(bool roomAccepts) {
        Templates::Register("UI/Popups/PopupUpgradeRoomPrice", [this](Object& root) {
            slider = Make<Image>()->GetObject().Add<Slider>(Slider::Setup());
            root.Add<PopupBehaviour_UpgradeRoomPrice>({.frame = Frame(root),
                                                       .BTN_SetPrice = Make<Button>("set"),
                                                       .BTN_PricePlus = Make<Button>("+"),
                                                       .GO_BTNNotAvailable = Make<Image>("short")->GetObject(),
                                                       .TMP_CurPrice = Make<Label>("current"),
                                                       .TMP_Price = Make<Label>("price"),
                                                       .TMP_NeededEnergy = Make<Label>("energy"),
                                                       .SLD_Price = slider});
        });
        // The stored price is set before the popup opens and differs from the 11 in RoomInfo: the
        // first is the highest price already reached, the second the one in force.
        Facade_GameProgress::SetRoomPrice(101, Usd(14));
        const auto popup = PopupManager::GetPopup<PopupUpgradeRoomPrice>();
        popup->Data().RoomInfo = {101, 1, Usd(11)};
        popup->Data().CheckValidation = [](int energy) { return energy <= 8; };
        popup->Data().OnSetPrice = [roomAccepts](Money, int, Vec3) { return roomAccepts; };
        popup->Show();
        return popup;
    }

    // Filled in by the template, so it can be used only once Open has run.
    Ref<Slider> slider;
};

TEST_F(PricePopup, OnlyPassingTheHighestPriceCostsEnergy) {
    const auto popup = Open(true);
    slider->SetValue(0.45F);
    EXPECT_EQ(Text("price"), "Price : $12.00");
    // This position stays within the 14 reached before and costs nothing. One press of plus goes
    // to 14.50, past that mark, and costs 7, which the limit of 8 allows.
    slider->SetValue(0.8F);
    EXPECT_EQ(Text("energy"), "0");
    Click("+");
    EXPECT_EQ(Text("energy"), "7");
    Click("set");
    EXPECT_EQ(Text("current"), "Current Price : $14.50");
    // The popup stays up for a moment to show the new price and closes by itself within 1.3
    // seconds.
    EXPECT_TRUE(popup->IsShowing());
    RunSeconds(1.3);
    EXPECT_FALSE(popup->IsShowing());
}

TEST_F(PricePopup, ARefusedPriceIsNotShownAsSet) {
    // OnSetPrice returns false here, and the label has to stay at 11.00 and not follow the slider.
    Open(false);
    slider->SetValue(1);
    Click("set");
    EXPECT_EQ(Text("current"), "Current Price : $11.00");
}

class ExpandPopup : public InterfaceTest {
protected:
    ExpandPopup() {
        Templates::Register("UI/Popups/PopupExpandRoom", [this](Object& root) {
            root.Add<PopupBehaviour_ExpandRoom>({
                .frame = Frame(root),
                .appearAnim = AppearAnim_Animator({root.Add<Animator>(), "IsShown", 0.2F, 0.2F}),
                .upgradeUnit = root.Add<Unit_UpgradeRoom>({.widgets = {.TMP_Title = Make<Label>("title")}}),
            });
        });
    }

    void StepUpToMachine(int id) {
        popup->Open([this, id](PopupData_ExpandRoom& data) {
            data.UpgradeUnitType = EUpgradeUnitType::VendingMachine_Can;
            data.AmenityInfo = std::make_shared<AmenityInfo>(id, Usd(1), data.UpgradeUnitType);
            // Records which visits really came to an end; an id listed twice would mean that a
            // handler ran again on a later hide.
            data.OnHide.Add([this, id] { hidden.push_back(id); });
        });
    }

    // Members are initialised before the constructor body, so this call comes before the template
    // is registered. Asking for the popup therefore must not build it yet.
    Ref<PopupExpandRoom> popup = PopupManager::GetPopup<PopupExpandRoom>();
    std::vector<int> hidden;
};

TEST_F(ExpandPopup, FollowsThePlayerFromZoneToZoneAndRunsEachHideHandlerOnce) {
    StepUpToMachine(1);
    // The popup is still open for machine 1, so this request must not change its title. It takes a
    // Close first, after which a new Open is honoured even while the popup is hiding.
    StepUpToMachine(2);
    EXPECT_EQ(Text("title"), "Vending Machine. 01");

    popup->Close();
    StepUpToMachine(2);
    RunSeconds(1);
    EXPECT_TRUE(popup->IsShowing());
    EXPECT_EQ(Text("title"), "Vending Machine. 02");

    // In and out of a zone before the popup has hidden.
    popup->Close();
    // This visit is over before it was ever shown, so its handler must not run: hidden holds 1 and
    // 2 from the two visits that were seen.
    StepUpToMachine(1);
    popup->Close();
    RunSeconds(1);
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_EQ(hidden, (std::vector{1, 2}));
}

struct Stain final : Tracked, IHoldInteractable {
    bool IsAlwaysActive() const override { return false; }
    void OnFocus(bool /*isFar*/) override {}
    void OutFocus() override {}
    void Interact() override {}
    float HoldDuration() const override { return 1; }
    bool OnHoldStart() override { return accepts; }
    void OnHoldComplete() override { isCleaned = true; }
    void OnHoldCancel() override { isCancelled = true; }

    bool accepts = true;
    bool isCleaned = false;
    bool isCancelled = false;
};

using Guide = InterfaceTest;

TEST_F(Guide, StaysUpAsTheFocusMovesAndCompletesOnlyAnAcceptedHold) {
    Templates::Register("UI/Popups/PopupGuideInteraction", [this](Object& root) {
        root.Add<PopupBehaviour_GuideInteraction>({.frame = Frame(root), .BTN_GuidePopup = Make<Button>("guide")});
    });
    const auto guide = PopupManager::GetPopup<PopupGuideInteraction>();
    const auto hold = [&](Stain& stain, double seconds) {
        // Follow gets just a message and an action, so the hold callbacks can be reached only
        // through the action's target.
        guide->Follow(EGuideMessage::DefaultInteractableObject, {&stain, &Stain::Interact});
        Find<HoldableInteractionHandler>("guide")->OnPointerDown({});
        RunSeconds(seconds);
        // The pointer is not lifted in between, so a short hold has to be cancelled by the
        // dismissal or the next Follow. Hiding waits a little, which keeps the guide up when the
        // focus goes straight to another object.
        guide->Dismiss();
        RunFrames(3);
        EXPECT_TRUE(guide->IsShowing());
    };
    Stain left;
    Stain refused;
    Stain held;
    refused.accepts = false;
    // A hold takes 1 second. 0.9 falls short and is cancelled, 2 would be plenty but OnHoldStart
    // declined, and 1.1 completes.
    hold(left, 0.9);
    hold(refused, 2);
    hold(held, 1.1);
    EXPECT_FALSE(left.isCleaned || refused.isCleaned);
    EXPECT_TRUE(left.isCancelled);
    EXPECT_TRUE(held.isCleaned);
    EXPECT_TRUE(RunUntil("the guide to hide", 0.5, [&] { return !guide->IsShowing(); }));
}

}
}
