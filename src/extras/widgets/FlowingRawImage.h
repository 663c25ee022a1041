#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

namespace Quillfern::inline UI {

/// Scrolls the picture of an image, whose texture must repeat.
class FlowingRawImage : public Behaviour {
public:
    struct Setup {
        Ref<Image> rawImage = {};
        /// In textures a second.
        float flowingSpeed_X = -0.1F;
        float flowingSpeed_Y = 0.1F;
    };

    explicit FlowingRawImage(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnStart() override {
        if (_setup.rawImage) _uvRect = _setup.rawImage->UvRect();
    }

    void Update() override {
        if (!_setup.rawImage) return;
        const Vec2 step = Vec2(_setup.flowingSpeed_X, _setup.flowingSpeed_Y) * Time::Delta();
        _uvRect = {_uvRect.min + step, _uvRect.max + step};
        _setup.rawImage->SetUvRect(_uvRect);
    }

    Setup _setup;
    Rect _uvRect;
};

}
