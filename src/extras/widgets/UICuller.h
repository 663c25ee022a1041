#pragma once

#include "extras/widgets/UICullingHelper.h"
#include "platform/scene/Behaviour.h"

namespace Quillfern::inline UI::inline Culling {

/// Tells its subclass when a rectangle enters or leaves a viewport. It starts as hidden.
class UICuller : public Behaviour {
protected:
    virtual Ref<RectTransform> RTF() const = 0;
    virtual Ref<RectTransform> Viewport() const = 0;
    virtual void OnChangeVisible(bool isVisible) = 0;
    virtual void OnLateUpdate() {}

private:
    void LateUpdate() final {
        UICullingHelper::CheckVisibility(RTF(), Viewport(), [this](bool visible) { ChangeVisible(visible); });
        OnLateUpdate();
    }

    void ChangeVisible(bool visible) {
        if (std::exchange(_isVisible, visible) != visible) OnChangeVisible(visible);
    }

    bool _isVisible = false;
};

}
