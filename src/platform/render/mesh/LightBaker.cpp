/*
 * Estimates the light at points of a model from rounded boxes that shut it out and lamps that add
 * to it. Boxes and lamps are added first; Around then copies those that can matter within a
 * region, and At joins Occlusion and Lamplight for one point. The two are worked out apart, so a
 * box does not cast a shadow from a lamp.
 */
#include "platform/render/mesh/LightBaker.h"

#include <algorithm>
#include <array>

namespace Platform {
namespace {

/// A point is in the open when a ball of this radius can rest on it.
struct Probe {
    float radius;
    float weight;
};
// The weights add up to 1, and the largest ball must stay last, because REACH is taken from it:
// resting on a point, it extends 2 * 0.75 = 1.5 away.
constexpr std::array<Probe, 3> PROBES{{{0.16F, 0.2F}, {0.38F, 0.42F}, {0.75F, 0.38F}}};
constexpr float REACH = 2 * PROBES.back().radius;
/// Smaller things would only blot the nearest vertex.
constexpr float SMALLEST_OCCLUDER = 0.1F;

bool Within(Vec3 offset, Vec3 half) {
    return std::abs(offset.x) <= half.x && std::abs(offset.y) <= half.y && std::abs(offset.z) <= half.z;
}

}

// With a half size of 0.5 and a rounding of 0.1, a point 0.7 along an axis gives 0.3 - 0.1 = 0.2.
// Inside the core the result stays at minus the rounding, however deep the point lies.
float LightBaker::Occluder::DistanceTo(Vec3 point) const {
    return glm::length(glm::max(glm::abs(toLocal * (point - centre)) - core, 0.0F)) - rounding;
}

void LightBaker::AddOccluder(const Mat4& toMesh, Vec3 size, float roundness) {
    glm::mat3 axes(toMesh);
    Vec3 half{0}, extent{0};
    for (int i = 0; i < 3; ++i) {
        const float scale = glm::length(axes[i]);
        if (scale == 0) return;
        axes[i] /= scale;
        // The scale moves into the half size, which leaves unit axes, so distances in the box's
        // own space are in the mesh's units like the probe radii.
        half[i] = std::abs(size[i]) * scale / 2;
        extent += glm::abs(axes[i]) * half[i];
    }
    std::array sorted{half.x, half.y, half.z};
    std::ranges::sort(sorted);
    // Judged by the middle size: a rod of 0.05 by 0.05 by 2 is left out, while a thin board of
    // 0.02 by 1 by 1 stays.
    if (2 * sorted[1] < SMALLEST_OCCLUDER) return;

    const float rounding = sorted[0] * roundness;
    _occluders.push_back({Vec3(toMesh[3]), glm::transpose(axes), half - rounding, rounding, extent + REACH});
}

void LightBaker::AddLamp(Vec3 position, float reach, Vec3 color) { _lamps.push_back({position, reach, color}); }

LightBaker LightBaker::Around(Vec3 min, Vec3 max) const {
    const Vec3 centre = (min + max) / 2.0F, half = (max - min) / 2.0F;
    LightBaker nearby;
    for (const Occluder& occluder : _occluders)
        if (Within(occluder.centre - centre, half + occluder.influence)) nearby._occluders.push_back(occluder);
    for (const Lamp& lamp : _lamps)
        if (Within(lamp.position - centre, half + lamp.reach)) nearby._lamps.push_back(lamp);
    return nearby;
}

LightBaker::Light LightBaker::At(Vec3 position, Vec3 normal) const {
    return {Occlusion(position, normal), Lamplight(position, normal)};
}

// Each ball touches the point from outside, and its room is the free distance at its centre as a
// share of its radius. A flat face therefore does not darken itself. On a floor 0.45 from a high
// wall only the largest ball lacks room: 1 - 0.45 / 0.75 = 0.4, squared and weighted 0.06, and
// times 1.3 about 0.08.
float LightBaker::Occlusion(Vec3 position, Vec3 normal) const {
    std::array<float, PROBES.size()> room;
    room.fill(1);
    for (const Occluder& occluder : _occluders) {
        if (!Within(position - occluder.centre, occluder.influence)) continue;
        for (size_t i = 0; i < PROBES.size(); ++i)
            room[i] = std::min(room[i], occluder.DistanceTo(position + normal * PROBES[i].radius) / PROBES[i].radius);
    }

    float occlusion = 0;
    for (size_t i = 0; i < PROBES.size(); ++i) {
        const float lack = 1 - std::max(room[i], 0.0F);
        occlusion += PROBES[i].weight * lack * lack;
    }
    // Most light comes from above: furniture darkens the floor far more than one wall darkens another.
    return occlusion * (0.7F + 0.6F * std::max(normal.y, 0.0F));
}

Vec3 LightBaker::Lamplight(Vec3 position, Vec3 normal) const {
    Vec3 sum{0};
    for (const Lamp& lamp : _lamps) {
        const Vec3 toLamp = lamp.position - position;
        // The lower limit avoids a division by zero for a lamp right at the point, and also makes
        // the next line skip a lamp whose reach is 0.
        const float distance = std::max(glm::length(toLamp), 1e-3F);
        if (distance >= lamp.reach) continue;
        const float nearness = 1 - distance / lamp.reach;
        // The soft range lets light creep a little round an edge: a surface seen edge-on by the
        // lamp still gets about 0.38.
        const float facing = glm::smoothstep(-0.25F, 0.35F, glm::dot(normal, toLamp) / distance);
        sum += lamp.color * nearness * nearness * facing;
    }
    return sum;
}

}
