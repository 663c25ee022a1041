#pragma once

#include <optional>
#include <vector>

#include "foundation/Namespaces.h"
#include "platform/scene/Object.h"

namespace Orvanstead {
class PlayerUnit;
}

/// What can be seen and reached from where. Nothing here changes the game or lets time pass.
namespace Orvanstead::Drive::Viewpoint {

/// Both throw `Failure` while there is no hotel.
PlayerUnit& Player();
Object& Eye();

/// The middle of what rays can meet of the object and its children, or else its position.
Vec3 MiddleOf(const Object& target);
/// A point of the object that the centre of the view can be put on from `eye`, no further than `range`.
std::optional<Vec3> AimPoint(Vec3 eye, const Object& target, float range);
/// A screen point at which a finger would touch the object in the present view.
std::optional<Vec2> TouchPoint(const Object& target);

/// An aim point that the hand reaches from where the player stands.
std::optional<Vec3> PointWithinReach(const Object& target);
/// The place with the shortest walk from which the object is well within reach; failing that, the one nearest to it.
Vec3 PlaceToUse(const Object& target);

/// A finger that lands there might use something in the hotel.
bool WouldUseSomething(Vec2 point);
/// The point nearest to `wish` where a finger lands on `panel`, if possible without using anything in the hotel.
std::optional<Vec2> LandingPoint(const Object& panel, Vec2 wish);

/// Between the middles of the player and someone who stands, with a little to spare: less than half the room between
/// two lines of the queue, which the player can pass between.
inline constexpr float PERSON_ROOM = 0.62F;
/// Where people stand still, on the level. They must be walked round; those who walk give way.
std::vector<Vec3> StandingPeople();
bool IsClearOf(const std::vector<Vec3>& people, Vec3 place, float room = PERSON_ROOM);

/// Something usable that is very near can fill the view, and then no finger lands without using it.
bool IsCramped(Vec3 eye);

}
