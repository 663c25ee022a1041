#pragma once

#include <optional>

#include "platform/core/Geometry.h"

namespace Platform {

class Canvas;
class Object;

/// What faders, masks and widgets have done to an object of a canvas, from above it and on it.
struct Appearance {
    static Appearance Of(const Object& object);

    /// This parent's appearance, carried on to one of its children.
    Appearance Entering(const Object& child) const;

    /// The nearest one; none outside every canvas.
    const Canvas* canvas = nullptr;
    /// Into the space in which that canvas paints: pixels on the screen, its own units in the world.
    Mat4 worldToPaint{1};

    float alpha = 1;
    bool isInteractable = true;
    bool blocksRaycasts = true;
    bool isGreyed = false;
    /// In the paint space.
    std::optional<Rect> clip;
    /// A pressed button is drawn smaller but is hit as before: points of the paint space are scaled, then moved.
    float dipScale = 1;
    Vec3 dipOffset{0};
};

/// For a component that changes the appearance of its object and everything below it.
class IAppearanceModifier {
public:
    virtual void Modify(Appearance& appearance) const = 0;

protected:
    ~IAppearanceModifier() = default;
};

}
