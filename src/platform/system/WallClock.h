#pragma once

#include "platform/system/DateTime.h"

/// The calendar of the clock back end, for records and statistics; game logic never reads it. Any thread.
namespace Platform::WallClock {

DateTime UtcNow();
DateTime LocalNow();

/// Local time minus UTC.
double UtcOffsetHours();

}
