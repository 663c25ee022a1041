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
        _offset += Vec2(_setup.flowingSpeed_X, _setup.flowingSpeed_Y) * Time::Delta();
        _setup.rawImage->SetUvRect({_uvRect.min + _offset, _uvRect.max + _offset});
    }

    Setup _setup;
    Rect _uvRect;
    /// Kept apart: added to each corner frame by frame, its rounding would stretch the picture.
    Vec2 _offset{0};
};

}
