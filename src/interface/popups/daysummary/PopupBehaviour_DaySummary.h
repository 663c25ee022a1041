#pragma once

#include <array>

#include "interface/Widgets.h"
#include "interface/popups/daysummary/DaySummaryInfo.h"
#include "platform/animation/Tween.h"
#include "platform/core/Color.h"
#include "state/popups/PopupBehaviourBase.h"

namespace Orvanstead {

/// The rows get bare figures ("+$110.00") and need captions of their own.
class PopupBehaviour_DaySummary final : public PopupBehaviourBase {
public:
    enum class EEvent { Click_Close };

    struct Setup {
        PopupFrame frame;
        /// Its animator also gets the trigger "confirm" when the balance has been counted up.
        AppearAnim_Animator appearAnim;
        Ref<Label> TMP_Title;
        Ref<Label> TMP_TotalCustomer;
        Ref<Label> TMP_TotalSpending;
        Ref<Label> TMP_TotalRevenue;
        Ref<Label> TMP_Tax;
        Ref<Label> TMP_CleanBonus;
        Ref<Label> TMP_Balance;
        Ref<Button> BTN_Confirm;
        /// Of the balance: when it is not negative, and when it is.
        std::array<Color, 2> colors;
    };

    explicit PopupBehaviour_DaySummary(Setup setup)
        : PopupBehaviourBase(setup.frame, setup.appearAnim), _setup(std::move(setup)) {}

    static constexpr const char* ANIM_KEY_CONFIRM = "confirm";
    static constexpr float BALNCE_DURATION = 3;

    void Refresh(const DaySummaryInfo& info);

private:
    void OnInit() override { BindButton(_setup.BTN_Confirm, EEvent::Click_Close); }
    void CountUp(Money balance);

    Setup _setup;
    Tween _countUp;
};

}
