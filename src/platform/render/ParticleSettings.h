#pragma once

#include <functional>

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace Platform {

class Object;

/// The space in which particles keep their positions, and so what they move along with.
enum class SimulationSpace { Local, World, Custom };
/// What the object's scale enlarges: everything, or only the volume in which particles are born.
enum class ParticleScaling { Hierarchy, MeshShape };

/// A value that each particle draws for itself.
template <class T>
struct Between {
    Between(T both) : min(both), max(both) {}
    Between(T from, T to) : min(from), max(to) {}

    T min, max;
};

/// Steps through the cells of a texture as a particle ages. Rows count from the top.
struct TextureSheet {
    enum class Animation { WholeSheet, SingleRow };

    bool enabled = false;
    int tilesX = 1;
    int tilesY = 1;
    Animation animation = Animation::WholeSheet;
    int rowIndex = 0;
    /// From the age to a share of the frames, both from 0 to 1. The two are added.
    std::function<float(float)> frameOverTime = [](float age) { return age; };
    std::function<float(float)> startFrame = [](float) { return 0.0F; };
};

struct ParticleSettings {
    bool playOnEnable = false;
    bool loop = false;
    /// How long one round emits.
    float duration = 1;
    /// Particles at the start of each round, and in each second of it.
    int burst = 0;
    float rate = 0;
    int maxParticles = 100;

    /// The size of the box round the object in which they are born.
    Vec3 volume{0};
    Vec3 direction = UP;
    /// How far from `direction` they may fly, in degrees. 180 is every way.
    float spread = 180;
    Between<float> speed = 1;
    Between<float> lifetime = 1;
    Between<float> size = 0.1F;
    /// In degrees, and degrees a second.
    Between<float> rotation = 0;
    Between<float> spin = 0;
    Between<Color> color = Color::White();

    Vec3 acceleration{0};
    /// How fast they slow down, per second.
    float drag = 0;
    /// Their size at the end of their life, as a share of the first.
    float endScale = 1;
    /// The shares of their life over which they appear and vanish.
    float fadeIn = 0.1F;
    float fadeOut = 0.5F;

    SimulationSpace space = SimulationSpace::World;
    Ref<Object> customSpace;
    ParticleScaling scaling = ParticleScaling::Hierarchy;
    bool useUnscaledTime = false;
    TextureSheet sheet;
};

}
