#pragma once

#include "platform/render/Texture.h"
#include "platform/render/View.h"
#include "platform/scene/Component.h"

namespace Platform {

/// Looks along its object's forward.
class Camera : public Component {
public:
    struct Setup {
        /// In degrees across the screen's shorter side, so that it holds upright and sideways alike.
        float fieldOfView = 60;
        float nearClip = 0.06F;
        float farClip = 400;
    };

    Camera() = default;
    explicit Camera(Setup setup) : _setup(setup) {}

    /// The one that the screen shows: the latest to have gone live that has no target texture.
    static Ref<Camera> Main();

    float FieldOfView() const { return _setup.fieldOfView; }
    void SetFieldOfView(float degrees) { _setup.fieldOfView = degrees; }

    View ViewFor(Vec2 size) const;
    /// Pixels from the bottom left; z is the distance ahead, negative behind the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Ray ScreenPointToRay(Vec2 pixel) const;
    /// (0.5, 0.5) is the centre of the screen.
    Ray ViewportPointToRay(Vec2 fraction) const;

    const std::shared_ptr<Texture>& TargetTexture() const { return _target; }
    void SetTargetTexture(std::shared_ptr<Texture> target) { _target = std::move(target); }
    /// Draws the world, without the screen's canvases, into the target texture's pixels.
    void Render() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Setup _setup;
    std::shared_ptr<Texture> _target;
};

}
