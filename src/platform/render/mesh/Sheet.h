#pragma once

#include "platform/render/mesh/MeshShape.h"

namespace Platform {

class LightBaker;

/// A flat rectangle that takes only as many vertices as the light baked on it needs.
struct Sheet {
    Vec3 corner;
    Vec3 across;
    Vec3 up;
    Vec3 normal;

    /// Two triangles without a baker; otherwise cut into rows and columns no finer than `spacing`.
    MeshShape Cut(const LightBaker* baker, float spacing) const;
};

}
