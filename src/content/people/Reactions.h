#pragma once

#include "hotel/guests/GuestReactionManager.h"

namespace Orvanstead::Content {

/// The bubbles that pop up beside a guest's head.
GuestReactionManager& AddReactions(Object& parent);

}
