#pragma once

#include "foundation/Namespaces.h"
#include "platform/scene/Behaviour.h"

namespace Platform {
class Button;
class Toggle;
}

namespace Quillfern::inline UIv2 {

/// Marks a view whose widgets are assigned to it by name.
class IAssignable {
public:
    virtual ~IAssignable() = default;
};

/// What a recipe binds a view's buttons and toggles to.
class IClickEventable {
public:
    virtual ~IClickEventable() = default;

    virtual void OnButtonEvent(Ref<Button> button) = 0;
    virtual void OnToggleEvent(Ref<Toggle> toggle) = 0;
};

/// The base of the classes that hold a view's widgets.
class UIBase : public Behaviour, public IAssignable, public IClickEventable {
public:
    void OnButtonEvent(Ref<Button> /*button*/) override {}
    void OnToggleEvent(Ref<Toggle> /*toggle*/) override {}
};

}
