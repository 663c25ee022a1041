#pragma once

#include <glm/mat3x3.hpp>
#include <vector>

#include "platform/core/Math.h"

namespace Platform {

/// Works out how shut in a point of a model is, and how much lamplight reaches it.
class LightBaker {
public:
    struct Light {
        /// From 0 in the open to about 1 deep in a crevice.
        float occlusion = 0;
        Vec3 lamplight{0};
    };

    /// Something that keeps light away: a box round the origin of `toMesh`, its edges rounded by a
    /// share of its smallest half size.
    void AddOccluder(const Mat4& toMesh, Vec3 size, float roundness);
    void AddLamp(Vec3 position, float reach, Vec3 color);

    /// A baker with only what matters within a box, which is much faster to ask.
    LightBaker Around(Vec3 min, Vec3 max) const;
    Light At(Vec3 position, Vec3 normal) const;

private:
    struct Occluder {
        Vec3 centre;
        glm::mat3 toLocal;
        Vec3 core;
        float rounding;
        /// Half the size of the box along the mesh's axes within which it has any effect.
        Vec3 influence;

        float DistanceTo(Vec3 point) const;
    };

    struct Lamp {
        Vec3 position;
        float reach;
        Vec3 color;
    };

    float Occlusion(Vec3 position, Vec3 normal) const;
    Vec3 Lamplight(Vec3 position, Vec3 normal) const;

    std::vector<Occluder> _occluders;
    std::vector<Lamp> _lamps;
};

}
