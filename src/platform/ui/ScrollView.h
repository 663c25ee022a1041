#pragma once

#include <optional>

#include "platform/scene/Behaviour.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

/// Moves its content under a finger or the wheel; it coasts, and springs back from beyond its ends.
class ScrollView : public Behaviour, public IDragHandler {
public:
    struct Setup {
        /// A child of the viewport. For a list: anchors and pivot at the top, a layout group and a size fitter.
        Ref<RectTransform> content = {};
        /// Without one, this object. It needs a `RectMask`.
        Ref<RectTransform> viewport = {};
        bool horizontal = false;
        bool vertical = true;
        bool inertia = true;
    };

    explicit ScrollView(Setup setup) : _setup(std::move(setup)) {}

    Ref<RectTransform> Content() const { return _setup.content; }
    Ref<RectTransform> Viewport() const;

    /// From 0 at the content's left or top to 1 at its right or bottom.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalPosition() const { return NormalizedPosition().x; }
    void SetHorizontalPosition(float position) { SetNormalizedPosition({position, NormalizedPosition().y}); }

    /// The content's, in units a second.
    Vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = Vec2(0); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(Vec2 notches) override;

    /// Raised with the normalised position whenever the content has been scrolled.
    Event<Vec2> OnValueChanged;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    Vec2 Axes() const { return {_setup.horizontal, _setup.vertical}; }
    Vec2 Range() const;
    Vec2 Offset() const;
    void ScrollTo(Vec2 offset);
    Vec2 ToViewport(Vec2 screenPoint) const;
    void Coast(float delta);

    Setup _setup;
    std::optional<int> _finger;
    Vec2 _grabPoint{0};
    Vec2 _grabOffset{0};
    Vec2 _lastOffset{0};
    Vec2 _velocity{0};
    bool _isCoasting = false;
};

}
