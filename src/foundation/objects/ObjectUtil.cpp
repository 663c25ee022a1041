/*
 * Copies prefabs into the scene, destroys objects by way of their components and sets the layer of
 * whole subtrees. A missing prefab or a failed copy is logged and gives an empty reference, so
 * callers must test the result.
 */
#include "foundation/objects/ObjectUtil.h"

#include "platform/core/Log.h"
#include "platform/system/TypeName.h"

namespace Quillfern::inline Util::ObjectUtil {

Ref<Object> Instantiate(const Template<>& prefab, const Ref<Object>& parent, Vec3 pos, Vec3 scale, Quat rot) {
    if (!prefab) {
        Log::Error("[ObjectUtil.Instantiate] 프리팹을 찾을 수 없습니다.");
        return {};
    }
    Ref<Object> copy;
    Log::Guard([&] { copy = prefab.Instantiate(); });
    // `copy` stays empty unless the guarded call returned an object, so this one test covers each
    // way of failing.
    if (!copy) {
        Log::Error("[ObjectUtil.Instantiate] 오브젝트 생성에 실패했습니다.");
        return {};
    }
    // The parent comes first because the placement set below is relative to it.
    if (parent) copy->SetParent(parent, Keep::LocalPlacement);
    copy->SetLocalPosition(pos);
    copy->SetLocalScale(scale);
    copy->SetLocalRotation(rot);
    return copy;
}

void ReportMissingComponent(const Ref<Object>& copy, const std::type_info& type) {
    // An empty `copy` means that no object was made at all, which gets its own message.
    const char* message = copy ? "[ObjectUtil.Instantiate] 해당 컴포넌트를 찾을 수 없습니다. type: "
                               : "[ObjectUtil.Instantiate] 오브젝트 생성에 실패했습니다. type: ";
    Log::Error(message + TypeName::Full(type));
}

void SafeDestroy(const Ref<Component>& component) {
    // Destroys the whole object that holds the component, along with its other components.
    if (component) component->GetObject().Destroy();
}

void ChangeLayerWithAllChilds(const Ref<Object>& object, Layer layer) {
    if (!object) return;
    object->SetLayer(layer);
    // Each child repeats the call for its own children, so the recursion goes as deep as the
    // hierarchy.
    for (const Ref<Object>& child : object->Children()) ChangeLayerWithAllChilds(child, layer);
}

}
