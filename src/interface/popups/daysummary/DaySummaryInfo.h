#pragma once

namespace Orvanstead {

/// The figures of one day.
struct DaySummaryInfo {
    /// Of the day that is now running.
    static DaySummaryInfo OfToday();

    float GetBalance() const { return totalRevenue + totalSpending - tax + cleanBonusMoney; }

    int day = 0;
    int totalCustomer = 0;
    /// Zero or negative.
    float totalSpending = 0;
    /// The income with the tax on top.
    float totalRevenue = 0;
    float tax = 0;
    float cleanBonusMoney = 0;
};

}
