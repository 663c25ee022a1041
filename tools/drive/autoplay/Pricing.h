#pragma once

#include "drive/Driver.h"

namespace Orvanstead::Drive {

/// Spends energy at the price tag that is furthest below its limit. False without energy, or with nothing to raise.
bool RaiseAPrice(Driver& driver);

}
