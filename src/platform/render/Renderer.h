#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace Platform {

class DrawQueue;

/// A component that shows while it is live. It costs a headless frame nothing.
class Renderer : public Component {
public:
    /// Among see-through things, a higher order is drawn later whatever its distance.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// May be none.
    const std::shared_ptr<Material>& SharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    /// Called for each picture that is drawn.
    virtual void Submit(DrawQueue& queue) = 0;

protected:
    explicit Renderer(std::shared_ptr<Material> material = nullptr, int sortingOrder = 0)
        : _material(std::move(material)), _sortingOrder(sortingOrder) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Material> _material;
    int _sortingOrder;
};

}
