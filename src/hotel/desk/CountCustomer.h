#pragma once

#include "state/facades/Facade_GameProgress.h"

namespace Orvanstead {

/// One more in today's books: a party that checked in, or a use of the restroom.
inline void CountCustomer() {
    const int day = Facade_GameProgress::GameDay();
    Facade_GameProgress::SetDayCustomer(day, Facade_GameProgress::GetDayCustomer(day) + 1);
}

}
