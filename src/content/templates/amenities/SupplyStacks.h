#pragma once

#include "platform/scene/Template.h"
#include "player/carrying/InteractablePickupItem.h"

namespace Orvanstead::Content {

/// Four rolls in a basket.
Template<InteractablePickupItem> PaperStack();
/// A box of six cans of one of the `FLAVOURS`.
Template<InteractablePickupItem> CanStack(int flavour);

}
