/*
 * Sets label texts, binds and unbinds button clicks and looks up rectangles, testing each
 * reference so that a view may leave widgets unset.
 */
#include "interface/Widgets.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace Quillfern::inline UI {

void SetText(const Ref<Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetOnClick(const Ref<Button>& button, const Action<>& action) {
    if (!button) return;
    // Without this, a view that binds its button twice would run two actions per click.
    button->OnClick.Clear();
    button->OnClick.Add(action);
}

void ClearOnClick(std::initializer_list<Ref<Button>> buttons) {
    for (const auto& button : buttons) {
        if (button) button->OnClick.Clear();
    }
}

Ref<RectTransform> RectOf(const Ref<Component>& widget) {
    return widget ? widget->GetObject().Get<RectTransform>() : nullptr;
}

}
