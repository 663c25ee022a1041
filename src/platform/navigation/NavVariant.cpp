/*
 * Keeps a list of all variants and, when asked, reports the objects whose own active flag differs
 * from the last time it was asked.
 */
#include "platform/navigation/NavVariant.h"

#include "platform/scene/Object.h"

namespace Platform {
namespace {

std::vector<Ref<NavVariant>> variants;

}

NavVariant::NavVariant() { variants.emplace_back(this); }

// Polled, since no hook tells of a switch under an inactive ancestor.
std::vector<Ref<Object>> NavVariant::TakeSwitched() {
    std::erase_if(variants, [](const Ref<NavVariant>& variant) { return !variant; });
    std::vector<Ref<Object>> switched;
    for (const Ref<NavVariant>& variant : variants) {
        Object& object = variant->GetObject();
        // Stores the new state while comparing, so each switch is reported once; one undone
        // between two calls goes unnoticed.
        if (std::exchange(variant->_wasOn, object.IsActiveSelf()) != object.IsActiveSelf())
            switched.emplace_back(object);
    }
    return switched;
}

}
