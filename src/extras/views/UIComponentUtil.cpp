/*
 * Follows a path through direct children, one name per call, and logs lookups that found nothing.
 */
#include "extras/views/UIComponentUtil.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Quillfern::inline UIv2::UIComponentUtil {

Ref<Object> FindChild(const Ref<Object>& self, std::string_view path) {
    if (!self) {
        Log::Error("[UIv2.UIComponentUtil.FindChild] self 파라메터가 null 입니다.");
        return {};
    }
    const std::size_t slash = path.find('/');
    for (const Ref<Object>& child : self->Children()) {
        if (child->Name() != path.substr(0, slash)) continue;
        // For "a/b", the child "a" is searched for "b". The first child with a fitting name
        // decides: if the rest is not found below it, a later sibling of the same name is not
        // tried.
        return slash == std::string_view::npos ? child : FindChild(child, path.substr(slash + 1));
    }
    return {};
}

void ReportMissing(const std::type_info& type, std::string_view path) {
    Log::Error(Format("[UIv2.UIComponentUtil.FindComponent<{0}>] 오브젝트를 찾지 못했습니다. path: {1}",
                      TypeName::Short(type), path));
}

}
