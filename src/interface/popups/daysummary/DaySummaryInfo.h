#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Money.h"

namespace Orvanstead {

/// The figures of one day.
struct DaySummaryInfo {
    /// Of the day that is now running.
    static DaySummaryInfo OfToday();

    Money GetBalance() const { return totalRevenue + totalSpending - tax + cleanBonusMoney; }

    int day = 0;
    int totalCustomer = 0;
    /// Zero or negative.
    Money totalSpending;
    /// The income with the tax on top.
    Money totalRevenue;
    Money tax;
    Money cleanBonusMoney;
};

}
