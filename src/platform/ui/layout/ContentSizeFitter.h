#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/layout/Layout.h"

namespace Platform {

/// Sizes its object to the label or the layout group on it, about its pivot.
class ContentSizeFitter final : public Component {
public:
    struct Setup {
        bool width = false;
        bool height = false;
    };

    ContentSizeFitter() = default;
    explicit ContentSizeFitter(Setup setup) : _setup(setup) {}

    bool Controls(Axis axis) const { return IsEnabled() && (axis == X_AXIS ? _setup.width : _setup.height); }
    void Fit(Axis axis);

protected:
    void OnEnable() override { Layout::Invalidate(GetObject()); }

private:
    Setup _setup;
};

}
