/*
 * Holds one static reference, which `MountUI` replaces and `UnmountUI` clears; a newly mounted
 * view displaces the old one without telling it.
 */
#pragma once

#include "foundation/behaviours/UIBase.h"
#include "platform/core/Log.h"

namespace Quillfern::inline UIv2 {

/// Remembers the one view that is mounted.
class AssignHelper {
public:
    static Ref<IClickEventable> MountedScript() { return _mountedScript; }

    static bool MountUI(const Ref<IClickEventable>& script) {
        if (!script) {
            Log::Error("[Quillfern.UIv2.AssignHelper.MountUI] UI 가 null 이거나 gameobject 가 null 입니다.");
            return false;
        }
        _mountedScript = script;
        return true;
    }

    static void UnmountUI(const Ref<IClickEventable>& script) {
        // After A and then B are mounted, a late unmount of A changes nothing, as only the current
        // view can clear the reference.
        if (_mountedScript.Get() == script.Get()) _mountedScript = {};
    }

private:
    static inline Ref<IClickEventable> _mountedScript;
};

}
