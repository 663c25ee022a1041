/*
 * Steps a particle system by hand and draws it as one quad per particle. `OnCreate` finds the
 * system and its renderer, turns the renderer off and takes over its texture. `LateUpdate` then
 * advances the simulation and marks the graphic stale, as the quads from `OnPopulateMesh` no
 * longer fit the moved particles.
 */
#include "extras/widgets/UIParticle.h"

#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"

namespace Quillfern::inline UI {

void UIParticle::FindComponent() {
    _particle = GetObject().Get<ParticleSystem>();
    _particleRenderer = _particle ? GetObject().Get<Platform::ParticleRenderer>() : nullptr;
}

void UIParticle::Initialize() {
    if (!_particleRenderer) return;
    _particleRenderer->SetEnabled(false);
    SyncTexture();
}

void UIParticle::SyncTexture() {
    const bool hasMaterial = _particleRenderer && _particleRenderer->SharedMaterial();
    // Without a renderer or a material, an empty sprite replaces the old one.
    Change(_sprite, hasMaterial ? _particleRenderer->SharedMaterial()->texture : Sprite());
}

void UIParticle::Replay() {
    if (!_particle) return;
    _particle->Simulate(0, _withChildren, true);
    _particle->Play(_withChildren);
}

void UIParticle::OnCreate() {
    Graphic::OnCreate();
    FindComponent();
    Initialize();
}

void UIParticle::LateUpdate() {
    if (_particle) {
        _particle->Simulate(_particle->Settings().useUnscaledTime ? Time::UnscaledDelta() : Time::Delta(),
                            _withChildren);
    }
    MarkStale();
}

void UIParticle::OnPopulateMesh(QuadList& quads, const Rect& /*rect*/, Platform::Color /*tint*/) {
    if (!IsLive() || !_particle) return;
    quads.SetStyle({.texture = MainTexture()});
    for (const Platform::Particle& particle : _particle->Particles()) {
        // The size applies after the turn, so it is the picture that turns within an upright box.
        const auto reach = [&](float angle) {
            return Vec3(particle.size / 2.0F * Vec2(std::cos(angle), std::sin(angle)), 0);
        };
        // Rotation is in degrees and its sign is flipped. At size 2, no rotation gives the half
        // axes (1, 0) and (0, 1), and 90 gives (0, -1) and (1, 0).
        const float angle = -Radians(particle.rotation);
        quads.Add(PlaceOf(particle), reach(angle), reach(angle + HALF_PI), particle.color,
                  _particle->TextureRectOf(particle));
    }
}

Vec3 UIParticle::PlaceOf(const Platform::Particle& particle) const {
    // Goes through world space to reach this object's own space, and drops the depth.
    const Vec2 local =
        GetObject().InverseTransformPoint(TransformPoint(_particle->SimulationToWorld(), particle.position));
    const bool scalesShapeOnly = _particle->Settings().scaling == ParticleScaling::MeshShape;
    // With `MeshShape`, a canvas factor of 2 turns a local offset of 100 into 50.
    return {scalesShapeOnly ? local / Canvas::ScaleFactor() : local, 0};
}

}
