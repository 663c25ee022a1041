#pragma once

#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/core/RoutineHandle.h"
#include "state/Boxed.h"
#include "state/popups/EPopupStatus.h"
#include "state/popups/IPopup.h"

namespace Orvanstead {

class PopupBehaviourBase;

/// How every popup shows and hides, whatever its view and data. Popups derive from `PopupBase`.
class PopupController : public IPopup {
public:
    static constexpr std::string_view SUB_PATH = "UI/Popups";

    bool IsShowing() const final { return _popupStatus == EPopupStatus::Showing; }
    /// Still showing, but on its way out: a `Show` would be refused.
    bool IsHiding() const { return IsShowing() && (_coHide || _corHideTimer); }
    EPopupStatus PopupStatus() const { return _popupStatus; }

    void Init(const Ref<IBehaviour>& owner) final;
    void Release() final;
    /// A showing popup is hidden at once, without its animation.
    void DestoryHierarchy() final;
    /// Also calls off a `CallHide` that is still waiting.
    void Refresh() final;
    void RefreshCanvas(const Ref<Camera>& uiCam, int sortingOrder) final;

    using IPopup::Show;
    /// While the popup is showing this only takes the callbacks. Without a template it warns and shows nothing.
    void Show(const Action<>& onShow, const Action<>& onHide) final;
    void Hide() final;
    /// Runs `action` once when the popup has hidden, after its data's `OnHide`; at once when it is not showing.
    void WhenHidden(const Action<>& action);

    /// Runs `callback`, waits, plays the view's disappear animation, and then hides.
    void CallHide(float delaySec, const Action<>& callback = {});
    void CallHide(const Action<>& callback = {}) { CallHide(0, callback); }
    /// A second tap does nothing.
    void OnClickCloseBtn();

    bool IsOrderLocked() const final { return _isOrderLocked; }
    void SetIsOrderLocked(bool isLocked) { _isOrderLocked = isLocked; }
    int LockedOrder() const { return _lockedOrder; }
    /// Fixes the canvas's order. A negative one is ignored.
    void SetLockedOrder(int order);

    /// `SUB_PATH`, then the name of the controller's class.
    virtual std::string BehaviourPrefabPath() const;

protected:
    virtual void OnInit() {}
    virtual void OnRelease() {}
    /// Passes the data to the view, which exists.
    virtual void OnRefresh() {}
    virtual void OnShow() {}
    virtual void OnHide() {}

    Ref<PopupBehaviourBase> View() const { return _behaviour; }
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle& handle);

private:
    virtual void OnViewEvent(int eventType, const Boxed& param) = 0;

    bool CreateHierarchy();
    void Run(RoutineHandle& handle, Routine routine);
    Routine Co_Show();
    Routine Co_Hide();
    Routine AnimHide(float delaySec);
    void FinishHide();
    void Warn(std::string_view function, std::string_view message) const;

    EPopupStatus _popupStatus = EPopupStatus::Created_Inst;
    Ref<IBehaviour> _owner;
    Ref<PopupBehaviourBase> _behaviour;
    RoutineHandle _coShow;
    RoutineHandle _coHide;
    RoutineHandle _corHideTimer;
    Event<> _onShow;
    Event<> _onHide;
    bool _isOrderLocked = false;
    int _lockedOrder = -1;
};

}
