#pragma once

#include "foundation/Namespaces.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace Platform {
class ParticleRenderer;
class ParticleSystem;
struct Particle;
}

namespace Quillfern::inline UI {

/// Runs the particle system on its object and draws it as part of the canvas, so that it sorts, fades and is masked
/// like any other graphic.
class UIParticle : public Graphic {
public:
    static constexpr float HALF_PI = PI / 2;

    struct Setup {
        bool withChildren = true;
    };

    explicit UIParticle(Setup setup) : Graphic({}, false), _withChildren(setup.withChildren) {}

    bool WithChildren() const { return _withChildren; }
    Ref<ParticleSystem> Particle() const { return _particle; }
    Ref<Platform::ParticleRenderer> ParticleRenderer() const { return _particleRenderer; }
    const std::shared_ptr<Texture>& MainTexture() const { return _sprite.Texture(); }

    void FindComponent();
    /// Takes over from the particle renderer.
    void Initialize();
    void SyncTexture();
    void Replay();

private:
    void OnCreate() override;
    void LateUpdate() override;
    void OnPopulateMesh(QuadList& quads, const Rect& rect, Platform::Color tint) override;

    Vec3 PlaceOf(const Platform::Particle& particle) const;

    bool _withChildren;
    Ref<ParticleSystem> _particle;
    Ref<Platform::ParticleRenderer> _particleRenderer;
    Sprite _sprite;
};

}
