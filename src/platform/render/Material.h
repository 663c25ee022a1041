#pragma once

#include "platform/render/Sprite.h"

namespace Platform {

/// What is laid over a mesh's own colours. Held by a shared pointer: a change shows on all that use it.
struct Material {
    /// Multiplies. An alpha below 1 makes the whole mesh see-through.
    Color color;
    /// Fills each `Panel`, `Floor` or `Wall`. To tile or scroll, it must be sampled with `repeat`.
    Sprite texture;
    Vec2 tiling{1};
    Vec2 offset{0};
    /// Added to the offset each second of game time.
    Vec2 scroll{0};
    /// Blends by the texture's alpha.
    bool transparent = false;
    bool unlit = false;

    static std::shared_ptr<Material> Create(Material material) {
        return std::make_shared<Material>(std::move(material));
    }
};

}
