#pragma once

#include <vector>

#include "foundation/Namespaces.h"
#include "platform/render/Sprite.h"

/// The cards of advice that the loading scene picks from, each painted only if it is shown.
namespace Orvanstead::Content::LoadingMessages {

inline constexpr Vec2 CARD_SIZE{560, 300};

std::vector<Sprite> English();
std::vector<Sprite> Korean();
std::vector<Sprite> Japanese();

}
