/*
 * Keeps a renderer at a fixed distance from an order that is handed in later.
 */
#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Ref.h"
#include "state/popups/IRenderInfo.h"

namespace Platform {
class Canvas;
class ParticleSystem;
}

namespace Orvanstead {

template <class Render>
class RenderInfo final : public IRenderInfo {
public:
    /// The order that `render` has now becomes its offset.
    explicit RenderInfo(Render& render) : _render(render), _order(render.SortingOrder()) {}

    // An offset of 3 under an order of 150 gives 153. The offset itself never changes, so repeated
    // calls do not add up.
    void RefreshOrder(int standardOrder) override {
        if (_render) _render->SetSortingOrder(standardOrder + _order);
    }

private:
    Ref<Render> _render;
    int _order;
};

using RenderInfo_Canvas = RenderInfo<Canvas>;
using RenderInfo_ParticleSystem = RenderInfo<ParticleSystem>;

}
