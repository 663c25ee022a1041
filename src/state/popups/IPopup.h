#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Action.h"

namespace Platform {
class Camera;
}

namespace Orvanstead {

class IBehaviour;

/// A popup's controller, as the popup manager sees it.
class IPopup : public Tracked {
public:
    /// From the start of the show to the end of the hide.
    virtual bool IsShowing() const = 0;
    virtual void Init(const Ref<IBehaviour>& owner) = 0;
    virtual void Release() = 0;
    virtual void DestoryHierarchy() = 0;
    /// Passes the data to the view; every show begins with it.
    virtual void Refresh() = 0;
    virtual void RefreshCanvas(const Ref<Camera>& uiCam, int sortingOrder) = 0;
    /// Whether it keeps an order of its own, whatever `RefreshCanvas` offers.
    virtual bool IsOrderLocked() const { return false; }
    virtual void Show(const Action<>& onShow, const Action<>& onHide) = 0;
    virtual void Hide() = 0;

    void Show() { Show({}, {}); }
};

}
