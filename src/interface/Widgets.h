#pragma once

#include <initializer_list>
#include <string>

#include "foundation/Namespaces.h"
#include "platform/core/Action.h"
#include "platform/scene/Object.h"

namespace Platform {
class AnimationPlayer;
class Animator;
class Button;
class Canvas;
class GroupFader;
class Image;
class Label;
class RectTransform;
class ScrollView;
class Slider;
}

/// What views do to their widgets all the time. Each passes over a widget that is missing.
namespace Quillfern::inline UI {

inline void SetShown(const Ref<Object>& object, bool isShown) {
    if (object) object->SetActive(isShown);
}

/// Switches the widget's whole object.
inline void SetShown(const Ref<Component>& widget, bool isShown) {
    if (widget) widget->GetObject().SetActive(isShown);
}

void SetText(const Ref<Label>& label, const std::string& text);
/// Makes `action` the button's only listener.
void SetOnClick(const Ref<Button>& button, const Action<>& action);
void ClearOnClick(std::initializer_list<Ref<Button>> buttons);
/// The rectangle of the widget's object.
Ref<RectTransform> RectOf(const Ref<Component>& widget);

}
