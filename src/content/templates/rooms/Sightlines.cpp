#include "content/templates/rooms/Sightlines.h"

#include "content/FloorPlan.h"
#include "platform/render/DrawGate.h"

namespace Orvanstead::Content {
namespace {

using namespace FloorPlan;

constexpr float DETAIL_DISTANCE = 22;
/// How far along the corridor one sees from within a room.
constexpr float DOORWAY_VIEW = 14;
/// A step into a doorway still shows the whole corridor.
constexpr float THRESHOLD = CORRIDOR_HALF_WIDTH + 0.4F;

Object& AddTwin(Object& parent, std::string name, bool isNear) {
    Object& twin = parent.AddChild(std::move(name));
    twin.Add<DrawGate>({[place = Ref<Object>(parent), isNear](Vec3 eye) {
        const float x = place->Position().x;
        return (std::abs(eye.x - x) < DETAIL_DISTANCE) == isNear && SeesCorridorAt(eye, x);
    }});
    return twin;
}

}

Object& AddGate(Object& parent, std::string name, std::function<bool(Vec3 eye)> isSeen) {
    Object& gate = parent.AddChild(std::move(name));
    gate.Add<DrawGate>({[place = Ref<Object>(parent), isSeen = std::move(isSeen)](Vec3 eye) {
        return isSeen(place->InverseTransformPoint(eye));
    }});
    return gate;
}

bool SeesCorridorAt(Vec3 eye, float x) {
    const float aside = std::abs(eye.z) - THRESHOLD;
    if (aside <= 0) return true;
    if (eye.x > LOBBY_EAST) return std::abs(eye.x - x) < DOORWAY_VIEW + CELL_SIZE / 2;
    // The line of sight past the portal's nearer edge ends on the opposite wall.
    return (x - CELL_SIZE / 2) * aside <= 2 * THRESHOLD * (LOBBY_EAST - eye.x);
}

bool SeesLobby(Vec3 eye) {
    if (eye.x < CELL_SIZE || std::abs(eye.z) < THRESHOLD) return true;
    return eye.x < DOORWAY_VIEW && std::abs(eye.z) < THRESHOLD + 1.5F;
}

CorridorTwins::CorridorTwins(Object& parent)
    : near(AddTwin(parent, "Near", true)), far(AddTwin(parent, "Far", false)) {}

}
