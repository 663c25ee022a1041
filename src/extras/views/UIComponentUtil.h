#pragma once

#include "foundation/Namespaces.h"
#include "platform/scene/Object.h"
#include "platform/system/TypeName.h"

namespace Quillfern::inline UIv2::UIComponentUtil {

/// The descendant at a path of names joined by "/".
Ref<Object> FindChild(const Ref<Object>& self, std::string_view path);

void ReportMissing(const std::type_info& type, std::string_view path);

/// A missing object is logged; one that is there but has no `T` is not.
template <class T>
Ref<T> FindComponent(const Ref<Object>& self, std::string_view path) {
    if (const Ref<Object> child = self ? FindChild(self, path) : nullptr) return child->Get<T>();
    ReportMissing(typeid(T), path);
    return {};
}

template <class T>
Ref<T> FindComponent(const Ref<Component>& self, std::string_view path) {
    return FindComponent<T>(Ref<Object>(self ? &self->GetObject() : nullptr), path);
}

}
