#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Appearance.h"

namespace Platform {

/// Outside this object's rectangle, nothing below it is drawn or hit. The rectangle must not be turned.
class RectMask final : public Component, public IAppearanceModifier {
public:
    void Modify(Appearance& appearance) const override;
};

}
