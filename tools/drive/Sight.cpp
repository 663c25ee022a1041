/*
 * Reads from the world's components what is shown and which objects exist. Texts and controls pass
 * one common test of visibility, and a control's text is put together from the labels shown within
 * it, so a search by text matches only what can be seen. The searches by class and by id do not
 * apply that test. Results are snapshots: the names and texts in them do not follow the game once
 * frames run.
 */
#include "drive/Sight.h"

#include <cxxabi.h>

#include <algorithm>
#include <span>

#include "platform/scene/World.h"
#include "platform/system/TypeName.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace Orvanstead::Drive::Sight {
namespace {

// The label's own alpha is multiplied with the one from its surroundings, so either of them at 0
// hides it. Something outside a canvas does not count as shown.
bool IsShown(const Component& component, float ownAlpha = 1) {
    const Appearance appearance = Appearance::Of(component.GetObject());
    return component.IsLive() && appearance.canvas && appearance.alpha * ownAlpha > 0;
}

std::vector<Shown> ShownTexts(const std::vector<Ref<Label>>& labels) {
    std::vector<Shown> texts;
    for (const Ref<Label>& label : labels) {
        if (label->Text().empty() || !IsShown(*label, label->Color().a)) continue;
        texts.push_back({label->GetObject(), label->GetObject().Name(), label->PlainText()});
    }
    return texts;
}

template <class Control>
std::vector<Shown> ShownControls() {
    std::vector<Shown> controls;
    for (const Ref<Control>& control : World::FindAll<Control>()) {
        if (!IsShown(*control)) continue;
        Object& object = control->GetObject();
        std::string text;
        for (const Shown& label : TextsWithin(object)) {
            // Labels "Buy" and "5" within one button become "Buy 5", so a search can match across
            // them.
            text += (text.empty() ? "" : " ") + label.text;
        }
        controls.push_back({object, object.Name(), text});
    }
    return controls;
}

/// Standard C++ cannot list a class's bases, but the Itanium ABI's type records can.
bool IsOrDerivesFrom(const std::type_info& type, std::string_view className) {
    if (TypeName::Short(type) == className) return true;
    // The ABI has one record type for a class with a single plain base and another for several or
    // virtual bases. A class without bases has neither, so the search up that branch ends with
    // false.
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        return IsOrDerivesFrom(*single->__base_type, className);
    }
    const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
    return several &&
           std::ranges::any_of(std::span(several->__base_info, several->__base_count),
                               [&](const auto& base) { return IsOrDerivesFrom(*base.__base_type, className); });
}

}

std::vector<Shown> Texts() { return ShownTexts(World::FindAll<Label>()); }

std::vector<Shown> TextsWithin(const Object& object) { return ShownTexts(object.GetAllInChildren<Label>()); }

bool HasText(std::string_view part) {
    return std::ranges::any_of(Texts(),
                               [part](const Shown& label) { return label.text.find(part) != std::string::npos; });
}

bool HasLabel(const Object& object, std::string_view text) {
    // The whole text has to be equal, whereas `HasText` is content with a part.
    return std::ranges::count(TextsWithin(object), text, &Shown::text) > 0;
}

bool IsWilling(const Object& control) {
    const Ref<Widget> widget = control.Get<Widget>();
    return widget && IsShown(*widget) && widget->AcceptsInput();
}

std::vector<Shown> Buttons() { return ShownControls<Button>(); }

Ref<Object> FindControl(std::string_view name, std::string_view part) {
    // Goes through widgets of every kind, not just buttons. An empty `part` is found in every
    // text, so the first shown control of that name wins.
    for (const Shown& control : ShownControls<Widget>()) {
        if (control.name == name && control.text.find(part) != std::string::npos) return control.object;
    }
    return {};
}

Vec2 CentreOf(const Object& object) {
    // Layout that is still pending is carried out first, or the point could be where the object
    // stood before. The object must have a `RectTransform`.
    Layout::Flush();
    return object.Get<RectTransform>()->WorldPoint();
}

std::vector<Ref<Object>> FindByClass(std::string_view className) {
    std::vector<Ref<Object>> found;
    for (const Ref<Component>& entry : World::FindAll<Component>()) {
        const Component& component = *entry;
        // Enters an object once even if several of its components match. Comparing with the last
        // entry is enough only as long as the world lists an object's components next to each
        // other.
        if (!found.empty() && found.back() == &component.GetObject()) continue;
        // `typeid` on a reference gives the component's actual class, not the declared one.
        if (IsOrDerivesFrom(typeid(component), className)) found.emplace_back(component.GetObject());
    }
    return found;
}

Ref<Object> FindById(int id) {
    // Goes by way of the components, so an object is found through any one that it has.
    for (const Ref<Component>& component : World::FindAll<Component>()) {
        if (component->GetObject().Id() == id) return component->GetObject();
    }
    return {};
}

}
