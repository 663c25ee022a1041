#pragma once

#include "foundation/Namespaces.h"
#include "platform/ui/Label.h"

namespace Orvanstead {

/// Draws nothing, and still takes the touches in its rectangle.
class TouchArea final : public Label {
public:
    TouchArea() : Label({.raycastTarget = true}) {}
};

}
