#pragma once

#include "content/scenes/Staging.h"
#include "hotel/amenities/Amenity.h"

/// The signs by which an amenity is bought, priced and kept in stock. Each is read from its -z side.
namespace Orvanstead::Content {

/// A canvas of `size` metres on which a unit is a quarter of a centimetre.
Object& AddSignFace(Object& parent, std::string name, Vec3 position, Vec2 size);
/// A name in a brass frame, for a wall. It is 0.3 m high.
void AddNameBoard(Object& parent, const std::string& text, Vec3 position, float width);
/// Juts out from the top of the wall whose foot is `wall`, to be read along the corridor.
void AddBladeSign(Object& parent, Vec3 wall, std::string_view icon);
/// A red-rimmed disc that hangs below the blade sign of the same `wall`.
void AddBladeAlarm(Object& parent, Vec3 wall, std::string_view icon);
/// A padlock and an icon over a caption.
void AddLockNotice(Object& parent, Vec3 position, std::string_view icon, const std::string& caption);
/// A bobbing sign of `size` metres that points down at `position`; gives its face. It is the child of `holder`.
Object& AddBubbleFace(Object& holder, Vec2 size);
/// The ground of a bubble, at the middle of its face.
Object& AddBubbleGround(Object& face, std::string name, Vec2 size);

struct SignPlaces {
    /// The foot of the wall or post on which the price tag and the cash box hang, one above the other. They are 0.66 m
    /// wide.
    Vec3 wall;
    /// The middle of the patch of floor on which the amenity is offered.
    Vec3 zone;
    EGuideMessage incomeGuide;
};
Amenity::Signs AddAmenitySigns(Object& parent, const SignPlaces& places);

}
