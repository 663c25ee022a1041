#pragma once

#include "extras/digits/ImageTextThemeData.h"
#include "platform/scene/Behaviour.h"

namespace Quillfern::inline UI {

/// Marks the object under which one theme's pools lie.
class ThemeModule : public Behaviour {
public:
    ImageTextTheme Theme() const { return _theme; }
    void SetTheme(ImageTextTheme theme) { _theme = theme; }

private:
    ImageTextTheme _theme = ImageTextTheme::None;
};

}
