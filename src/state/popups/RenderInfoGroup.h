#pragma once

#include <memory>
#include <vector>

#include "state/popups/IRenderInfo.h"

namespace Orvanstead {

/// The canvases and particles inside a popup that follow its order.
struct RenderInfoGroup {
    void RefreshOrder(int standardOrder) const {
        for (const auto& info : infos) {
            if (info) info->RefreshOrder(standardOrder);
        }
    }

    std::vector<std::shared_ptr<IRenderInfo>> infos;
};

}
