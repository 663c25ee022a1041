#include "content/templates/rooms/Sightlines.h"

#include "content/FloorPlan.h"
#include "platform/render/DrawGate.h"

namespace Orvanstead::Content {
namespace {

using namespace FloorPlan;

constexpr float DETAIL_DISTANCE = 22;
/// How far along the corridor one sees from within a guest room, and through the wide openings of the amenities.
constexpr float DOORWAY_VIEW = 14;
constexpr float ARCHWAY_VIEW = 40;
/// From further down the corridor, the lobby is a speck.
constexpr float LOBBY_VIEW = 52;
/// Who stands deeper than this in a room cannot look along the corridor.
constexpr float SHALLOW = CORRIDOR_HALF_WIDTH + 1.9F;
/// A step into a doorway still shows the whole corridor.
constexpr float THRESHOLD = CORRIDOR_HALF_WIDTH + 0.4F;

float ViewFromRoom(Vec3 eye) {
    const bool isInAmenity = static_cast<int>(eye.x / CELL_SIZE) == AMENITY_CELL;
    return isInAmenity && std::abs(eye.z) < SHALLOW + 1 ? ARCHWAY_VIEW : DOORWAY_VIEW;
}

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
    if (eye.x > LOBBY_EAST) return std::abs(eye.x - x) < ViewFromRoom(eye) + CELL_SIZE / 2;
    // The line of sight past the portal's nearer edge ends on the opposite wall.
    return (x - CELL_SIZE / 2) * aside <= 2 * THRESHOLD * (LOBBY_EAST - eye.x);
}

bool SeesLobby(Vec3 eye) {
    if (eye.x < CELL_SIZE) return true;
    if (std::abs(eye.z) < THRESHOLD) return eye.x < LOBBY_VIEW;
    return eye.x < ViewFromRoom(eye) && std::abs(eye.z) < SHALLOW;
}

CorridorTwins::CorridorTwins(Object& parent)
    : near(AddTwin(parent, "Near", true)), far(AddTwin(parent, "Far", false)) {}

}
