#pragma once

#include "foundation/Namespaces.h"
#include "platform/scene/Behaviour.h"

namespace Platform {
class RectTransform;
}

namespace Quillfern::inline UI {

/// Keeps its rectangle's anchors on the part of the screen that no notch or system bar covers. The parent must fill
/// the screen.
class SafeAreaFitter : public Behaviour {
public:
    /// The edges that are heeded.
    enum class AreaType { None = 0, Top = 1, Bottom = 2, Vertical = 3, Left = 4, Right = 8, Horizontal = 12 };

    friend constexpr AreaType operator|(AreaType a, AreaType b) {
        return static_cast<AreaType>(static_cast<int>(a) | static_cast<int>(b));
    }

    struct Setup {
        /// Covers the band beyond a single edge instead, for a background that fills a notch.
        bool isOuter = false;
        AreaType type = AreaType::Vertical;
    };

    explicit SafeAreaFitter(Setup setup) : _setup(setup) {}

private:
    void OnCreate() override;
    void LateUpdate() override;
    void Apply();

    Setup _setup;
    Ref<RectTransform> _rectTransform;
    double _stampSet = -1;
};

}
