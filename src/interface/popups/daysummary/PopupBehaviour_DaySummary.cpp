/*
 * Writes the day's figures into their rows, then counts the balance up from zero and triggers the
 * confirm animation when the count is done.
 */
#include "interface/popups/daysummary/PopupBehaviour_DaySummary.h"

#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/core/Format.h"
#include "platform/ui/Label.h"

namespace Orvanstead {

void PopupBehaviour_DaySummary::Refresh(const DaySummaryInfo& info) {
    SetText(_setup.TMP_Title, Format("Day {0} Summary", info.day));
    SetText(_setup.TMP_TotalCustomer, ToText(info.totalCustomer));
    // Spending is stored as zero or negative, so it is negated to put the minus before the dollar
    // sign: -25 reads "-$25.00".
    SetText(_setup.TMP_TotalSpending, Format("-${0:F2}", -info.totalSpending));
    SetText(_setup.TMP_TotalRevenue, Format("+${0:F2}", info.totalRevenue));
    SetText(_setup.TMP_Tax, Format("-${0:F2}", info.tax));
    SetText(_setup.TMP_CleanBonus, Format("+${0:F2}", info.cleanBonusMoney));
    CountUp(info.GetBalance());
}

void PopupBehaviour_DaySummary::CountUp(Money balance) {
    // Sign and size are kept apart for the same reason, and so that a loss also counts away from
    // zero.
    const bool isLoss = balance < Money();
    const Money size = isLoss ? -balance : balance;
    // Counted as a share of the balance, which ends on it to the cent.
    const auto show = [this, isLoss, size](float share) {
        SetText(_setup.TMP_Balance, Format("{0}${1:F2}", isLoss ? "-" : "+", size.Times(share)));
    };
    if (_setup.TMP_Balance) _setup.TMP_Balance->SetColor(_setup.colors[isLoss ? 1 : 0]);
    show(0);

    // Ends a count left from an earlier refresh, which would otherwise write to the same label as
    // the new one.
    _countUp.Kill();
    _countUp = Tween::Value(this, 0.0F, 1.0F, BALNCE_DURATION, Ease::OutCubic, show);
    _countUp.OnComplete([animator = _setup.appearAnim.Anim()] {
        if (animator) animator->SetTrigger(ANIM_KEY_CONFIRM);
    });
}

}
