/*
 * Keeps a picture's settings and builds its quad from them in Submit, so a change made through a
 * setter shows from the next Submit on.
 */
#pragma once

#include "platform/render/QuadList.h"
#include "platform/render/Renderer.h"

namespace Platform {

/// An unlit picture in the world, centred on its object and read from the -z side.
class SpriteRenderer : public Renderer {
public:
    struct Setup {
        Platform::Sprite sprite;
        /// In metres.
        Vec2 size{1};
        Platform::Color color;
        bool facesCamera = false;
        int sortingOrder = 0;
    };

    SpriteRenderer() = default;
    // The base is initialised first, so the sorting order is read before the setup is moved from.
    explicit SpriteRenderer(Setup setup) : Renderer(nullptr, setup.sortingOrder), _setup(std::move(setup)) {}

    const Platform::Sprite& Sprite() const { return _setup.sprite; }
    void SetSprite(Platform::Sprite sprite) { _setup.sprite = std::move(sprite); }
    Platform::Color Color() const { return _setup.color; }
    void SetColor(Platform::Color color) { _setup.color = color; }
    Vec2 Size() const { return _setup.size; }
    void SetSize(Vec2 size) { _setup.size = size; }

    void Submit(DrawQueue& queue) override;

private:
    Setup _setup;
    // Cleared and refilled by each Submit that gets past its early return.
    QuadList _quad;
};

}
