/*
 * Shortens a count for display, with fewer decimals the more whole digits there are.
 */
#include "interface/currency/CurrencyHelper.h"

#include "platform/core/Format.h"

namespace Orvanstead::CurrencyHelper {

std::string ToCurrencyStr(int currencyCount) {
    using Platform::Format;
    constexpr int THOUSAND = 1'000;
    constexpr int MILLION = 1'000'000;
    // Negative counts end here too and are written in full.
    if (currencyCount < THOUSAND) return Format("{0:0}", currencyCount);

    const bool isMillions = currencyCount >= MILLION;
    const int unit = isMillions ? MILLION : THOUSAND;
    const int whole = currencyCount / unit;
    const float real = static_cast<float>(currencyCount) / static_cast<float>(unit);
    if (whole < 10) return Format(isMillions ? "{0:0.00}M" : "{0:0.00}K", real);
    if (whole < 100) return Format(isMillions ? "{0:0.0}M" : "{0:0.0}K", real);
    // Integer division cuts instead of rounding, so 999,999 gives "999K" and not "1000K".
    return Format(isMillions ? "{0:0}M" : "{0:0}K", whole);
}

}
