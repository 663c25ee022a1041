#pragma once

#include "platform/render/QuadList.h"
#include "platform/render/Renderer.h"

namespace Platform {

class ParticleSystem;

/// Shows the particles of the `ParticleSystem` on its object, each as its material's texture facing the camera.
class ParticleRenderer : public Renderer {
public:
    struct Setup {
        Sprite sprite = Sprite::SoftDot();
        int sortingOrder = 0;
        /// For an object on a screen canvas: sorts among the canvases instead of standing in the world.
        bool onScreen = false;
    };

    ParticleRenderer() : ParticleRenderer(Setup{}) {}
    explicit ParticleRenderer(Setup setup);

    void Submit(DrawQueue& queue) override;

private:
    void OnCreate() override;

    bool _isOnScreen;
    Ref<ParticleSystem> _system;
    QuadList _quads;
};

}
