/*
 * Picks one axis, width or height, and gives the object a uniform local scale that makes its size
 * on that axis equal its parent's.
 */
#include "extras/widgets/UISimpleRectMatchScaler.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

namespace Quillfern::inline UI {

void UISimpleRectMatchScaler::OnStart() {
    const auto report = [this](std::string_view fault) {
        Log::Error(Format("[UISimpleRectMatchScaler.Start] {0} name: {1}", fault, GetObject().Name()));
    };
    if (!GetObject().Parent()) return report("부모를 찾을 수 없습니다.");
    const Ref<RectTransform> parent = GetObject().Parent()->Get<RectTransform>();
    if (!parent) return report("부모가 RectTransform 을 가지고 있지 않습니다.");
    const Ref<RectTransform> own = GetObject().Get<RectTransform>();
    if (!own) return report("이 오브젝트가 RectTransform 을 가지고 있지 않습니다.");

    // Sides are compared by difference, not ratio: 200x100 in a 100x80 parent sticks out by 100
    // and 20, so `Expand` takes the width and scales by 100 / 200 = 0.5.
    const Vec2 overshoot = own->Size() - parent->Size();
    const bool byHeight =
        _matchMode == EMatchMode::Expand ? overshoot.x < overshoot.y : _matchMode == EMatchMode::Height;
    const int axis = byHeight ? 1 : 0;
    // A zero side cannot be divided by, so the scale then stays as it was.
    if (own->Size()[axis] != 0) GetObject().SetLocalScale(Vec3(parent->Size()[axis] / own->Size()[axis]));
}

}
