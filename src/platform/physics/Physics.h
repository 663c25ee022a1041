#pragma once

#include <optional>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Layer.h"

namespace Platform {

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

/// Rays meet solid and target colliders where they stand right now, except those that they start inside of.
namespace Physics {

inline constexpr float LONGEST_RAY = 1000;
inline constexpr LayerMask DEFAULT_LAYERS = LayerMask::AllBut(Layer::IgnoreRaycast);

std::optional<RaycastHit> Raycast(const Ray& ray, float length = LONGEST_RAY, LayerMask layers = DEFAULT_LAYERS);
/// The nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float length = LONGEST_RAY, LayerMask layers = DEFAULT_LAYERS);

/// The frame loop's fixed step: moves the bodies, then reports trigger contacts.
void Step();

}
}
