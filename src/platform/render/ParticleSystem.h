#pragma once

#include <span>

#include "platform/core/Geometry.h"
#include "platform/render/ParticleSettings.h"
#include "platform/scene/Behaviour.h"

namespace Platform {

struct Particle {
    /// In the system's simulation space.
    Vec3 position{0};
    Vec3 velocity{0};
    /// In degrees, clockwise.
    float rotation = 0;
    float spin = 0;
    float startLifetime = 1;
    float remainingLifetime = 1;
    float startSize = 1;
    Color startColor;
    /// As they are now.
    Vec2 size{1};
    Color color;

    float Age() const { return 1 - remainingLifetime / startLifetime; }
};

/// Emits and moves particles, which a `ParticleRenderer` on the same object shows. It runs by itself only while it
/// has something to do and the game is being drawn.
class ParticleSystem : public Behaviour {
public:
    using Setup = ParticleSettings;

    explicit ParticleSystem(Setup setup) : _settings(std::move(setup)) {}

    const ParticleSettings& Settings() const { return _settings; }

    /// Starts a round, unless one is running.
    void Play(bool withChildren = true);
    /// Emits no more; what is in the air lives on.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);

    /// Moves time on by hand, and leaves the system still until the next `Play`.
    void Simulate(float seconds, bool withChildren = true, bool restart = false);

    std::span<const Particle> Particles() const { return _particles; }
    /// The part of the texture that a particle shows now.
    Rect TextureRectOf(const Particle& particle) const;
    Mat4 SimulationToWorld() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    template <class Change>
    void Apply(bool withChildren, Change change);
    void Wake();
    Routine Run();
    void BeginRound();
    void Step(float seconds);
    void StepEmission(float seconds);
    void Spawn(int count);
    void Refresh(Particle& particle) const;

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    RoutineHandle _running;
    bool _isEmitting = false;
    bool _isBurstDue = false;
    float _roundTime = 0;
    float _owed = 0;
};

}
