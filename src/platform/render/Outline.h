#pragma once

#include "platform/render/QuadList.h"
#include "platform/render/Renderer.h"

namespace Platform {

/// A line of even width round all the meshes on and under an object. It starts disabled.
class Outline : public Renderer {
public:
    struct Setup {
        /// What is outlined, if not the component's own object.
        Ref<Object> target;
    };

    Outline() : Outline(Setup{}) {}
    explicit Outline(Setup setup);

    Platform::Color Color() const { return _color; }
    void SetColor(Platform::Color color) { _color = color; }

    void Submit(DrawQueue& queue) override;

private:
    Ref<Object> _target;
    Platform::Color _color;
    QuadList _strokes;
};

}
