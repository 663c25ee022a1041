/*
 * Binds the five kinds of console item to their contexts. Each Init fills the shared heading, then
 * connects its own widgets to the context's callbacks. The click handlers hold the context by
 * shared pointer, so it lives as long as they do.
 */
#include "cheats/panel/CheatItemViews.h"

#include "cheats/registry/CheatMetaData.h"
#include "platform/core/Format.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"

namespace Quillfern {
namespace {

// Lets a context leave a callback empty: the click then calls nothing.
void CallIfSet(const auto& callback, const auto&... arguments) {
    if (callback) callback(arguments...);
}

}

void CheatItemButton::Init(const std::shared_ptr<Context>& cheatContext) {
    InitHeading(_setup.heading, *cheatContext);
    SetOnClick(_setup.buttonExecute, [cheatContext] { CallIfSet(cheatContext->OnClick); });
}

void CheatItemCheckBox::Init(const std::shared_ptr<Context>& cheatContext, const std::string& status) {
    InitHeading(_setup.heading, *cheatContext);
    // A status that cannot be read as a bool shows as unchecked.
    SetShown(_setup.iconCheck, CheatMetaData::ParseBool(status).value_or(false));
    SetOnClick(_setup.buttonExecute, [cheatContext, mark = _setup.iconCheck] {
        // The mark itself holds the state. It is flipped first, so the callback receives the new
        // value.
        mark->SetActive(!mark->IsActiveSelf());
        CallIfSet(cheatContext->OnToggle, mark->IsActiveSelf());
    });
}

void CheatItemInputField::Init(const std::shared_ptr<Context>& cheatContext, const std::string& status) {
    InitHeading(_setup.heading, *cheatContext);
    SetText(_setup.placeholder, status);
    SetOnClick(_setup.buttonExecute, [cheatContext, field = _setup.inputField, placeholder = _setup.placeholder] {
        // A copy, as the field is cleared below while the entry lives on as the placeholder.
        const std::string entry = field->Text();
        CallIfSet(cheatContext->OnClick, entry);
        SetText(placeholder, entry);
        field->SetText("");
    });
    // If the context supplies a placeholder text, that soon replaces the entry shown after a
    // click.
    KeepFresh(_setup.placeholder, cheatContext->OnChangePlaceholder);
}

void CheatItemSlider::Init(const std::shared_ptr<Context>& cheatContext, const std::string& status) {
    InitHeading(_setup.heading, *cheatContext);
    _setup.slider->SetValue(Parse<float>(status).value_or(0));
    // The value is read at the click, so dragging the slider alone calls nothing.
    SetOnClick(_setup.buttonExecute,
               [cheatContext, slider = _setup.slider] { CallIfSet(cheatContext->OnClick, slider->Value()); });
}

void CheatItemLabel::Init(const std::shared_ptr<Context>& cheatContext) {
    InitHeading(_setup.heading, *cheatContext);
    KeepFresh(_setup.label, cheatContext->OnUpdate);
}

}
