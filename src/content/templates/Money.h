#pragma once

#include <vector>

#include "hotel/desk/MoneyObject.h"
#include "platform/core/Color.h"

namespace Orvanstead::Content {

/// The five coins and the five bills, in the order of `EMoneyType`. Each drops onto its origin when it is made.
std::vector<MoneyObjectInfo> MoneyTemplates();
Color MoneyColor(EMoneyType type);

}
