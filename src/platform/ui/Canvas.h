#pragma once

#include "platform/render/QuadList.h"
#include "platform/ui/Appearance.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

class Camera;
class DrawQueue;

/// Shows the graphics below it: a parent behind its children, an earlier sibling behind a later one.
///
/// On the screen, world positions are screen pixels, with a camera or without: `Position()` of anything on the
/// canvas is a screen point, and `InverseTransformPoint({screenPoint, 0})` is that point in a rectangle's own space.
/// A canvas inside another keeps its place and its faders, but is sorted by its own order.
class Canvas final : public Component, public IAppearanceModifier {
public:
    /// The screen's short side, in the units of a canvas on it.
    static constexpr float SHORT_SIDE = 720;

    enum class Space { Screen, World };

    struct Setup {
        /// Higher is in front.
        int sortingOrder = 0;
        /// An inner canvas follows the outer one.
        Space space = Space::Screen;
    };

    /// Makes `object` a canvas that fills the screen or its parent, on the layer "UI", which later children inherit.
    static Canvas& OnScreen(Object& object, int sortingOrder = 0);
    /// Makes `object` a sign of `size` units in its x-y plane, and scales it. Its front is the -z side, but it reads
    /// the right way round from behind too. Walls hide it and fingers pass through it.
    static Canvas& InWorld(Object& object, Vec2 size, float unitsPerMetre);

    /// Pixels for each unit of a canvas on the screen.
    static float ScaleFactor();
    /// The live canvases of that space, back to front.
    static const std::vector<Canvas*>& All(Space space);
    static void FollowScreenSize();

    Canvas() = default;
    explicit Canvas(Setup setup) : _sortingOrder(setup.sortingOrder), _space(setup.space) {}

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int sortingOrder);
    Ref<Platform::Camera> Camera() const { return _camera; }
    void SetCamera(Ref<Platform::Camera> camera) { _camera = std::move(camera); }

    /// Calls `visit(object, appearance)` for this canvas's active objects, back to front. Where that gives false, the
    /// object's children are skipped.
    template <class Visitor>
    void Walk(Visitor visit) const {
        WalkFrom(GetObject(), Appearance::Of(GetObject()), visit);
    }

    void Submit(DrawQueue& queue);
    void Modify(Appearance& appearance) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    template <class Visitor>
    void WalkFrom(Object& object, const Appearance& appearance, Visitor& visit) const {
        if (appearance.canvas != this || !visit(object, appearance)) return;
        for (int i = 0; i < object.ChildCount(); ++i) {
            Object& child = object.Child(i);
            if (child.IsActiveSelf()) WalkFrom(child, appearance.Entering(child), visit);
        }
    }

    Ref<Canvas> Outer() const;
    void Paint();
    void SubmitToWorld(DrawQueue& queue);
    void Fit();
    void List();
    void Unlist();

    int _sortingOrder = 0;
    Space _space = Space::Screen;
    bool _isFittedToScreen = false;
    Ref<Platform::Camera> _camera;
    QuadList _quads;
};

}
