/*
 * Gives the layer's canvas its camera and sorting order; without a canvas it warns and changes
 * nothing.
 */
#include "state/popups/PopupManagerBehaviour.h"

#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"

namespace Orvanstead {

void PopupManagerBehaviour::RefreshCanvas(const Ref<Camera>& cam, int sortingOrder) {
    if (!_setup.canvas) return Log::Warning("[PopupManagerBehaviour - RefreshCanvas] Canvas is null !");
    _setup.canvas->SetCamera(cam);
    _setup.canvas->SetSortingOrder(sortingOrder);
}

}
