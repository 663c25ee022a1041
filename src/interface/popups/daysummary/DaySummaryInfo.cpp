/*
 * Gathers the running day's figures from the game's progress into one record, working out the tax
 * from the income.
 */
#include "interface/popups/daysummary/DaySummaryInfo.h"

#include "state/facades/Facade_GameProgress.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead {

DaySummaryInfo DaySummaryInfo::OfToday() {
    const int today = Facade_GameProgress::GameDay();
    const Money income = Facade_GameProgress::GetDayIncome(today);
    // The tax goes on top of the revenue and `GetBalance` takes it off again, so it cancels out:
    // at a rate of 0.1, an income of 100 gives revenue 110 and tax 10.
    const Money taxOnIncome = income.Times(GlobalGameSettings::TaxRate());
    return {
        .day = today,
        .totalCustomer = Facade_GameProgress::GetDayCustomer(today),
        .totalSpending = Facade_GameProgress::GetDaySpending(today),
        .totalRevenue = income + taxOnIncome,
        .tax = taxOnIncome,
        .cleanBonusMoney =
            Facade_GameProgress::HotelTrashCnt() <= 0 ? GlobalGameSettings::HOTEL_TRASH_CLEAN_BONUS_MONEY : Money(),
    };
}

}
