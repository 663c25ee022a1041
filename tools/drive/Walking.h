#pragma once

#include "drive/Driver.h"

/// Steers the joystick along the navigation mesh. The view is not turned.
namespace Orvanstead::Drive {

/// To the nearest point that can be stood on. Fails when stuck, or while the joystick cannot be touched.
void WalkTo(Driver& driver, Vec3 place);
/// To within reach of the object.
void WalkTo(Driver& driver, const Ref<Object>& target);

}
