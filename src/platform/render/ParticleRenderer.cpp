/*
 * Turns the particles of the system found in OnCreate into camera-facing quads, rebuilt at each
 * submit, and queues them for the screen or the world. Sizes and positions come out of simulation
 * space here, so the scaling must match what Spawn has already put into them.
 */
#include "platform/render/ParticleRenderer.h"

#include "platform/render/DrawQueue.h"
#include "platform/render/ParticleSystem.h"

namespace Platform {

ParticleRenderer::ParticleRenderer(Setup setup)
    : Renderer(Material::Create({.texture = std::move(setup.sprite)}), setup.sortingOrder),
      _isOnScreen(setup.onScreen) {}

void ParticleRenderer::OnCreate() { _system = GetObject().Get<ParticleSystem>(); }

void ParticleRenderer::Submit(DrawQueue& queue) {
    if (!_system || _system->Particles().empty() || !SharedMaterial()) return;
    if (!_isOnScreen && queue.IsHidden(GetObject())) return;

    // The quads are given from the object's position, by which they are sorted.
    const Vec3 origin = GetObject().Position();
    const Mat4 toWorld = _system->SimulationToWorld();
    const bool isScaled = _system->Settings().scaling == ParticleScaling::Hierarchy;
    // Halved because QuadList::Add reaches this far each way from the centre. The scale is read
    // from the x axis alone, so an object scaled (2, 1, 1) doubles both width and height.
    const float halfScale = (isScaled ? Length(Vec3(toWorld[0])) : 1) / 2;
    const Quat facing = _isOnScreen ? NO_ROTATION : queue.View().rotation;

    _quads.Clear();
    _quads.SetStyle({.texture = SharedMaterial()->texture.Texture()});
    for (const Particle& particle : _system->Particles()) {
        // Negated because a particle's rotation counts clockwise.
        const Quat turn = facing * AngleAxis(-particle.rotation, FORWARD);
        const Vec2 half = particle.size * halfScale;
        _quads.Add(TransformPoint(toWorld, particle.position) - origin, turn * RIGHT * half.x, turn * UP * half.y,
                   particle.color * SharedMaterial()->color, _system->TextureRectOf(particle));
    }

    const Mat4 place = Compose(origin, NO_ROTATION, Vec3(1));
    _isOnScreen ? queue.AddScreen(_quads, place, SortingOrder()) : queue.AddWorld(_quads, place, SortingOrder());
}

}
