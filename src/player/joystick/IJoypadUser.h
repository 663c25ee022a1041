/*
 * Receives a pad's input: a press with its direction and angle in radians, and its end.
 */
#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Math.h"

namespace Orvanstead {

/// What a `JoyPad` drives.
class IJoypadUser {
public:
    virtual ~IJoypadUser() = default;

    virtual void PressUpJoypad() = 0;
    virtual void PressJoypad(Vec2 dir, float radian) = 0;
};

}
