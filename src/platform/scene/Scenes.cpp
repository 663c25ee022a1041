#include "platform/scene/Scenes.h"

#include <algorithm>
#include <optional>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"

namespace Platform::Scenes {
namespace {

std::vector<Template<>> registered;
std::optional<Template<>> requested;
std::string activeName;

auto Named(std::string_view name) {
    return std::find_if(registered.begin(), registered.end(), [&](auto& scene) { return scene.Name() == name; });
}

}

void Register(std::string name, Recipe recipe) {
    const auto earlier = Named(name);
    Template<>& scene = earlier == registered.end() ? registered.emplace_back() : *earlier;
    scene = {std::move(name), std::move(recipe)};
}

void Load(int index) {
    if (index < 0 || index >= std::ssize(registered)) return Log::Error(Format("There is no scene {0}", index));
    requested = registered[static_cast<std::size_t>(index)];
}

void Load(std::string_view name) {
    const auto scene = Named(name);
    if (scene == registered.end()) return Log::Error(Format("There is no scene \"{0}\"", name));
    requested = *scene;
}

std::string ActiveName() { return activeName; }

void LoadRequested() {
    if (!requested) return;
    const Template<> scene = *requested;
    requested.reset();

    World::DestroyScene();
    activeName = scene.Name();
    Log::Guard([&] { scene.Instantiate(); });
}

}
