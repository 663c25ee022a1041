#pragma once

#include <map>

#include "foundation/Namespaces.h"
#include "platform/scene/Behaviour.h"

namespace Orvanstead::Drive {

/// Looks at every guest once a second, from day to day, and fails the test when one is stuck.
class GuestWatch final : public Behaviour {
public:
    static GuestWatch& Begin();

    int GuestsSeen() const { return static_cast<int>(_sightings.size()); }

private:
    struct Sighting {
        Vec3 place{0};
        int secondsThere = 0;
        int secondsTryingToLeave = 0;
    };

    Routine Watch();

    /// By the object's id.
    std::map<int, Sighting> _sightings;
};

}
