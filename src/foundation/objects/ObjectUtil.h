#pragma once

#include <string_view>
#include <typeinfo>

#include "foundation/Namespaces.h"
#include "foundation/objects/PrefabLoader.h"
#include "platform/scene/Template.h"

/// Copies of templates. A copy gets exactly the given place under its parent, whatever its recipe says, once its
/// creation hooks have run. A failure is logged and gives a false `Ref`.
namespace Quillfern::inline Util::ObjectUtil {

Ref<Object> Instantiate(const Template<>& prefab, const Ref<Object>& parent, Vec3 pos = Vec3(0), Vec3 scale = Vec3(1),
                        Quat rot = NO_ROTATION);

void ReportMissingComponent(const Ref<Object>& copy, const std::type_info& type);

/// A copy that has no `T` stays in the scene.
template <class T>
Ref<T> Instantiate(const Template<>& prefab, const Ref<Object>& parent, Vec3 pos = Vec3(0), Vec3 scale = Vec3(1),
                   Quat rot = NO_ROTATION) {
    const Ref<Object> copy = Instantiate(prefab, parent, pos, scale, rot);
    Ref<T> component = copy ? copy->Get<T>() : nullptr;
    if (!component) ReportMissingComponent(copy, typeid(T));
    return component;
}

/// A path with no template is not logged.
template <class T>
Ref<T> LoadAndInstantiate(std::string_view path, const Ref<Object>& parent, Vec3 pos = Vec3(0), Vec3 scale = Vec3(1),
                          Quat rot = NO_ROTATION) {
    const Template<> prefab = Templates::Find(path);
    return prefab ? Instantiate<T>(prefab, parent, pos, scale, rot) : nullptr;
}

template <class T>
Ref<T> LoadAndInstantiate(int key, const Ref<Object>& parent, Vec3 pos = Vec3(0), Vec3 scale = Vec3(1),
                          Quat rot = NO_ROTATION) {
    const Template<> prefab = PrefabLoader::Instance().GetPrefab<T>(key);
    return prefab ? Instantiate<T>(prefab, parent, pos, scale, rot) : nullptr;
}

/// Destroys the component's whole object, if it still has one.
void SafeDestroy(const Ref<Component>& component);
void ChangeLayerWithAllChilds(const Ref<Object>& object, Layer layer);

}
