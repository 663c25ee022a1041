#pragma once

#include "platform/core/Color.h"
#include "platform/render/QuadList.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

/// Something that a canvas draws in its object's rectangle. An object without one gets one that fills its parent.
class Graphic : public Behaviour {
public:
    RectTransform& RectTransform() const;

    Platform::Color Color() const { return _color; }
    void SetColor(Platform::Color color);
    /// Fades all of it, without building it anew.
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// Whether it stops a finger. It does so even when it is clear.
    bool IsRaycastTarget() const { return _isRaycastTarget; }
    void SetRaycastTarget(bool isTarget) { _isRaycastTarget = isTarget; }

    /// In the object's own space, before the colour's alpha. Built on demand, so never for what is not drawn.
    const QuadList& Quads();

protected:
    Graphic(Platform::Color color, bool isRaycastTarget) : _color(color), _isRaycastTarget(isRaycastTarget) {}

    /// An override must call this one.
    void OnCreate() override { RectTransform(); }

    /// Adds the quads to an empty list. `tint` is the colour, made opaque.
    virtual void OnPopulateMesh(QuadList& quads, const Rect& rect, Platform::Color tint) = 0;
    /// Has the quads built again when they are next drawn.
    void MarkStale() { _isStale = true; }

    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        MarkStale();
    }

private:
    Platform::Color _color;
    bool _isRaycastTarget;
    bool _isStale = true;
    Rect _builtFor;
    QuadList _quads;
};

}
