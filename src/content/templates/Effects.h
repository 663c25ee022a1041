#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Color.h"
#include "platform/scene/Object.h"

namespace Orvanstead::Content {

/// Each adds a child that bursts whenever it is switched on, and starts off.
Object& AddSparkleBurst(Object& parent, std::string name);
Object& AddDustBurst(Object& parent, std::string name);

/// A child that keeps twinkling within a box of that size: for what wants to be noticed.
Object& AddTwinkle(Object& parent, Vec3 position, Vec3 volume);

}
