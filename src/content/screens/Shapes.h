#pragma once

#include "foundation/Namespaces.h"
#include "platform/render/Sprite.h"

/// The pictures that panels and buttons are tinted from. All but the round ones stretch without losing their corners.
namespace Orvanstead::Content::Shapes {

/// The corner radius at an image's `borderScale` of 1.
inline constexpr float RADIUS = 24;
/// How far the lip of `Key` stands out below its face, and how far `Shadow` spreads beyond what casts it.
inline constexpr float LIP = 7;
inline constexpr float SHADOW_SPREAD = 16;

Sprite Rounded();
Sprite RoundedOutline();
/// A raised face over a darker lip.
Sprite Key();
/// Only the rim: the middle is hidden by the panel anyway.
Sprite Shadow();
Sprite Circle();
Sprite Ring();
Sprite ThinRing();
/// A thin ring with an arrowhead to each side.
Sprite Compass();

}
