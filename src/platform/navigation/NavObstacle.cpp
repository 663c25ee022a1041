#include "platform/navigation/NavObstacle.h"

#include <cmath>

#include "platform/navigation/NavAgent.h"
#include "platform/scene/LiveList.h"
#include "platform/scene/Object.h"

namespace Platform {
namespace {

/// Within this of head-on, a contact turns the way out aside.
constexpr float HEAD_ON = 0.87F;
/// How much of the way out goes aside then: enough to get round in a few strides, little enough not to be thrown.
constexpr float SLIDE = 0.6F;
/// Two standing at one point part along x.
constexpr Vec3 ANY_WAY = RIGHT;

}

void NavObstacle::OnEnable() { LiveList<NavObstacle>::Add(this); }
void NavObstacle::OnDisable() { LiveList<NavObstacle>::Remove(this); }

std::span<NavObstacle* const> NavObstacle::All() { return LiveList<NavObstacle>::All(); }

Vec3 NavObstacle::WayOut(Vec3 heading) const {
    const Vec3 position = GetObject().Position();
    const Vec3 ahead = Normalized(Flattened(heading));
    Vec3 wayOut{0};
    for (const NavAgent* const agent : NavAgent::All()) {
        const Vec3 feet = agent->GetObject().Position();
        if (std::abs(feet.y - position.y) > _setup.height) continue;
        const Vec3 offset = Flattened(position + wayOut - feet);
        const float room = _setup.radius + agent->Radius();
        const float distance = Length(offset);
        if (distance >= room) continue;

        const Vec3 away = distance > 1e-4F ? offset / distance : ANY_WAY;
        if (Dot(away, -ahead) > HEAD_ON) {
            // Aside to whichever side it already leans, and to the right when it leans to neither.
            const Vec3 right = Cross(UP, ahead);
            const float side = Dot(away, right) < 0 ? -1.0F : 1.0F;
            const Vec3 turned = Normalized(away + right * side * SLIDE);
            wayOut += turned * ((room - distance) / Dot(turned, away));
            continue;
        }
        wayOut += away * (room - distance);
    }
    return wayOut;
}

}
