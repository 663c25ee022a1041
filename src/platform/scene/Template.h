#pragma once

#include <string>
#include <string_view>

#include "platform/core/Action.h"
#include "platform/scene/Object.h"

namespace Platform {

/// Builds a scene or a template on the root it is given.
using Recipe = Action<Object&>;

/// Runs `recipe` on a new object under `parent`; the creation hooks follow when the outermost recipe has finished.
Object& Build(const std::string& name, const Recipe& recipe, const Ref<Object>& parent = {});

/// Something that can be copied into the scene, by running its recipe again. `T` is the component on its root by
/// which the copy is handed back.
template <class T = Object>
class Template {
public:
    Template() = default;
    Template(std::string name, Recipe recipe) : _name(std::move(name)), _recipe(std::move(recipe)) {}

    template <class U>
    Template(const Template<U>& other) : Template(other.Name(), other.GetRecipe()) {}

    explicit operator bool() const { return static_cast<bool>(_recipe); }
    const std::string& Name() const { return _name; }
    const Recipe& GetRecipe() const { return _recipe; }

    /// False when the template is empty or its root has no `T`.
    Ref<T> Instantiate(const Ref<Object>& parent = {}) const {
        return _recipe ? HandBack(Build(_name, _recipe, parent)) : nullptr;
    }

    /// The copy stands at that place in the world before its creation hooks run.
    Ref<T> Instantiate(Vec3 position, Quat rotation, const Ref<Object>& parent = {}) const {
        if (!_recipe) return {};
        const auto buildInPlace = [&](Object& root) {
            _recipe(root);
            root.SetPosition(position);
            root.SetRotation(rotation);
        };
        return HandBack(Build(_name, buildInPlace, parent));
    }

private:
    static Ref<T> HandBack(Object& root) {
        if constexpr (std::is_same_v<T, Object>) {
            return root;
        } else {
            return root.Get<T>();
        }
    }

    std::string _name;
    Recipe _recipe;
};

/// Templates by resource path, such as "UI/Popups/PopupHotelShop".
namespace Templates {

/// Copies are named after the path's last part. Replaces an earlier template of that path.
void Register(std::string_view path, Recipe recipe);
/// Empty when there is none.
Template<> Find(std::string_view path);

}
}
