#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Ref.h"

namespace Platform {
class Camera;
}

namespace Orvanstead {

/// The player's camera, and the one that popups are drawn with.
class CamContainer {
public:
    static void ApplyCam(const Ref<Camera>& mainCam, const Ref<Camera>& uiCam) {
        _mainCam = mainCam;
        _uiCam = uiCam;
    }
    static void Clear() { ApplyCam({}, {}); }

    static Ref<Camera> MainCam() { return _mainCam; }
    static Ref<Camera> UICam() { return _uiCam; }

private:
    static inline Ref<Camera> _mainCam;
    static inline Ref<Camera> _uiCam;
};

}
