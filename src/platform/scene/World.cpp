#include "platform/scene/World.h"

#include <algorithm>

namespace Platform {
namespace {

std::vector<Ref<Object>> doomedObjects;
std::vector<Ref<Component>> doomedComponents;

/// Repeats, since the destruction hooks may make more.
template <class Predicate>
void DestroyRoots(Predicate shouldGo) {
    for (bool foundAny = true; std::exchange(foundAny, false);) {
        for (const Ref<Object>& root : World::Roots()) {
            if (!shouldGo(*root)) continue;
            root->Destroy();
            foundAny = true;
        }
        World::DestroyDoomed();
    }
}

}

std::vector<std::unique_ptr<Object>>& World::OwnedRoots() {
    // Never freed: an orderly quit has emptied it, and after any other the back ends may be gone already.
    static auto& roots = *new std::vector<std::unique_ptr<Object>>;
    return roots;
}

std::vector<Ref<Object>> World::Roots() {
    std::vector<Ref<Object>> roots;
    for (const auto& root : OwnedRoots()) roots.emplace_back(*root);
    return roots;
}

void World::Doom(Object& object) { doomedObjects.emplace_back(object); }
void World::Doom(Component& component) { doomedComponents.emplace_back(component); }

void World::Finish(const Object& object) {
    // A hook may add components to what is being destroyed.
    for (bool foundAny = true; std::exchange(foundAny, false);) {
        for (Component* const component : object.ComponentsInChildren(Search::IncludeInactive)) {
            foundAny = foundAny || !component->_isFinished;
            component->Finish();
        }
    }
}

void World::EndLives(Object& object) {
    object.EndLife();
    for (const auto& component : object._components) component->EndLife();
    for (const auto& child : object._children) EndLives(*child);
}

// All hooks of a batch run before any of it is freed, so that things which go together can still reach each other.
void World::DestroyDoomed() {
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        const auto components = std::exchange(doomedComponents, {});
        const auto objects = std::exchange(doomedObjects, {});
        for (const Ref<Component>& component : components) {
            if (component) component->Finish();
        }
        for (const Ref<Object>& object : objects) {
            if (object) Finish(*object);
        }

        for (const Ref<Component>& doomed : components) {
            Component* const component = doomed.Get();
            if (!component) continue;
            component->EndLife();
            auto& owned = component->GetObject()._components;
            const auto place =
                std::find_if(owned.begin(), owned.end(), [&](auto& each) { return each.get() == component; });
            const std::unique_ptr<Component> freed = std::move(*place);
            owned.erase(place);
        }
        for (const Ref<Object>& object : objects) {
            if (!object) continue;
            // A later hook may have moved something live into it.
            Finish(*object);
            const std::unique_ptr<Object> freed = object->Detach();
            EndLives(*freed);
        }
    }
}

void World::DestroyScene() {
    DestroyRoots([](const Object& root) { return !root.IsKeptAcrossLoads(); });
}

void World::DestroyEverything() {
    DestroyScene();
    DestroyRoots([](const Object&) { return true; });
}

}
