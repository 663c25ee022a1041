#pragma once

#include <vector>

#include "foundation/Namespaces.h"
#include "platform/core/Ref.h"

namespace Orvanstead {

class HotelGuest;

/// A party that arrives together.
struct GuestGroup {
    Ref<HotelGuest> MainGuest;
    std::vector<Ref<HotelGuest>> Companions;

    /// The main guest comes first.
    std::vector<Ref<HotelGuest>> GetAllGuests() const {
        std::vector<Ref<HotelGuest>> all{MainGuest};
        all.insert(all.end(), Companions.begin(), Companions.end());
        return all;
    }
};

}
