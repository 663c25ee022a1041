/*
 * Counts nested recipes and holds new components back until the outermost one ends.
 */
#include "platform/scene/Construction.h"

#include <utility>
#include <vector>

#include "platform/scene/Component.h"

namespace Platform {
namespace {

int depth = 0;
std::vector<Ref<Component>> waiting;

}

Construction::Construction() { ++depth; }

Construction::~Construction() {
    if (--depth > 0) return;
    const auto built = std::exchange(waiting, {});
    // All are marked before the first hook runs, so a hook can already switch the others.
    for (const Ref<Component>& component : built) {
        if (component) component.Get()->_isBuilt = true;
    }
    for (const Ref<Component>& component : built) {
        if (component) component.Get()->Sync();
    }
}

void Construction::Enlist(Component& component) {
    // Outside a recipe this is the outermost one, so its end runs the hooks at once.
    const Construction construction;
    waiting.emplace_back(component);
}

}
