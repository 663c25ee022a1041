#pragma once

#include "drive/Driver.h"
#include "drive/autoplay/Tally.h"

namespace Orvanstead::Drive {

/// Makes the one purchase that the tutorial asks for, or else the cheapest there is. False while the money is short.
bool BuySomething(Driver& driver, Tally& tally);

}
