/*
 * Runs recipes on fresh objects and keeps the registered templates in one map by path, which a
 * `string_view` can search without a temporary string.
 */
#include "platform/scene/Template.h"

#include <map>

#include "platform/scene/Construction.h"

namespace Platform {
namespace {

auto& Registered() {
    static std::map<std::string, Template<>, std::less<>> templates;
    return templates;
}

}

Object& Build(const std::string& name, const Recipe& recipe, const Ref<Object>& parent) {
    const Construction construction;
    Object& root = Object::Create(name, parent);
    recipe(root);
    return root;
}

void Templates::Register(std::string_view path, Recipe recipe) {
    // Without a slash `rfind` gives `npos`, and `npos + 1` wraps to 0, so the whole path becomes
    // the name.
    Registered()[std::string(path)] = {std::string(path.substr(path.rfind('/') + 1)), std::move(recipe)};
}

Template<> Templates::Find(std::string_view path) {
    const auto found = Registered().find(path);
    return found == Registered().end() ? Template<>() : found->second;
}

}
