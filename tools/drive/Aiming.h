#pragma once

#include "drive/Driver.h"

namespace Orvanstead::Drive {

/// Drags the view until the object is under the centre, or as near to that as the view tilts.
void AimAt(Driver& driver, const Ref<Object>& target);
void AimAt(Driver& driver, Vec3 point);

/// Walks if out of reach, aims, then taps; holds a hold target until it is done. Where the view is fixed, taps where
/// the object is on the screen.
void Use(Driver& driver, const Ref<Object>& target);

}
