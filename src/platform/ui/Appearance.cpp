/*
 * Works out an object's appearance by passing defaults down from its root, one object at a time.
 */
#include "platform/ui/Appearance.h"

#include "platform/scene/Object.h"

namespace Platform {

Appearance Appearance::Of(const Object& object) {
    const Ref<Object> parent = object.Parent();
    return (parent ? Of(*parent) : Appearance()).Entering(object);
}

Appearance Appearance::Entering(const Object& child) const {
    Appearance entered = *this;
    // Modifiers apply in component order, each seeing what the one before it left; disabled ones
    // are skipped.
    for (const auto& component : child.Components()) {
        const auto* modifier = dynamic_cast<const IAppearanceModifier*>(component.get());
        if (modifier && component->IsEnabled()) modifier->Modify(entered);
    }
    return entered;
}

}
