#pragma once

#include "foundation/behaviours/UIBase.h"
#include "interface/Widgets.h"

namespace Orvanstead {

/// A view that has the widgets listed in `Widgets` as its own members.
template <class Widgets>
class WidgetView : public UIBase, protected Widgets {
protected:
    explicit WidgetView(Widgets widgets) : Widgets(std::move(widgets)) {}
};

}
