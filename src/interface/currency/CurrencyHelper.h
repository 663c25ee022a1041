#pragma once

#include <string>

namespace Orvanstead::CurrencyHelper {

/// About three digits and a unit: "999", "1.23K", "12.3K", "123M".
std::string ToCurrencyStr(int currencyCount);

}
