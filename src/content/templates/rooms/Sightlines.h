#pragma once

#include <functional>

#include "foundation/Namespaces.h"
#include "platform/scene/Object.h"

/// The renderer pays for all that is in front of the eye, also behind walls. These spare it what the row's walls hide.
namespace Orvanstead::Content {

/// A child whose contents are drawn only while `isSeen` holds for the eye, which is given in the parent's own space.
Object& AddGate(Object& parent, std::string name, std::function<bool(Vec3 eye)> isSeen);

/// Whether any of the corridor within half a cell of that x can be seen from a point of the world.
bool SeesCorridorAt(Vec3 eye, float x);
/// Whether the lobby can be seen from a point of the world.
bool SeesLobby(Vec3 eye);

/// Two children for what stands in the corridor round the parent's origin: one is drawn from close by, the other from
/// afar, and neither from where that stretch is hidden.
struct CorridorTwins {
    explicit CorridorTwins(Object& parent);

    Object& near;
    Object& far;
};

}
