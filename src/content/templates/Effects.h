#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Color.h"
#include "platform/render/ParticleSettings.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Object.h"

namespace Orvanstead::Content {

/// Makes `object` give off the particles that `settings` describe whenever it is switched on.
Object& Emit(Object& object, ParticleSettings settings, Sprite sprite = Sprite::SoftDot());

/// Each adds a child that bursts whenever it is switched on, and starts off.
Object& AddSparkleBurst(Object& parent, std::string name);
Object& AddDustBurst(Object& parent, std::string name);

/// A child that keeps twinkling within a box of that size: for what wants to be noticed.
Object& AddTwinkle(Object& parent, Vec3 position, Vec3 volume);

}
