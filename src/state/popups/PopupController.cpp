/*
 * Takes a popup through its states with routines that run on the owner, so `Init` has to come
 * before any show. `Show` builds the view when there is none, registers the popup with
 * `PopupManager` and starts `Co_Show`. `Hide` runs `Co_Hide`, which keeps the view for the next
 * show, while `DestoryHierarchy` drops it; for a showing popup both end in `FinishHide`. Hide
 * callbacks may show the popup again, so the status and the manager's list are settled before they
 * run.
 */
#include "state/popups/PopupController.h"

#include "foundation/audio/AudioUtil.h"
#include "foundation/waits/CoroutineUtil.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/Template.h"
#include "platform/system/TypeName.h"
#include "state/popups/IBehaviour.h"
#include "state/popups/PopupBehaviourBase.h"
#include "state/popups/PopupManager.h"

namespace Orvanstead {

void PopupController::Init(const Ref<IBehaviour>& owner) {
    _owner = owner;
    OnInit();
    _popupStatus = EPopupStatus::Initialized;
}

void PopupController::Release() {
    // Needs the owner still set, because routines are stopped through it.
    DestoryHierarchy();
    _owner = {};
    _popupStatus = EPopupStatus::Created_Inst;
}

void PopupController::DestoryHierarchy() {
    if (!_behaviour) return;
    // The routines use `_behaviour` without a check after their waits, so they have to stop before
    // it is emptied.
    StopCoroutine(_corHideTimer);
    StopCoroutine(_coShow);
    StopCoroutine(_coHide);
    const Ref<PopupBehaviourBase> view = std::exchange(_behaviour, {});
    view->Release();
    view->SetActive(false);
    view->GetObject().Destroy();
    // The callbacks come last, since one of them may show the popup again.
    if (std::exchange(_popupStatus, EPopupStatus::Initialized) == EPopupStatus::Showing) FinishHide();
}

void PopupController::Refresh() {
    StopCoroutine(_corHideTimer);
    if (_behaviour) OnRefresh();
}

void PopupController::RefreshCanvas(const Ref<Camera>& uiCam, int sortingOrder) {
    // With a locked order of 500 the popup stays at 500 when the manager offers 150. Locking
    // without setting an order leaves -1, and then the offered order is used.
    if (_behaviour) _behaviour->RefreshCanvas(uiCam, _isOrderLocked && _lockedOrder >= 0 ? _lockedOrder : sortingOrder);
}

void PopupController::Show(const Action<>& onShow, const Action<>& onHide) {
    // Relies on the order of the enum: `Unknown` and `Created_Inst` lie below `Initialized`.
    if (_popupStatus < EPopupStatus::Initialized) return Warn("Show", "Invalid Access !");
    if (!IsShowing() && !_behaviour && !CreateHierarchy()) return;
    if (onShow) _onShow.Add(onShow);
    if (onHide) _onHide.Add(onHide);
    if (IsShowing()) {
        Warn("Show", "Already Showing !");
        // A show that is still running raises the added callbacks at its own end. Once it has
        // ended the handle is empty, and they are raised here.
        if (!_coShow) _onShow.RaiseOnce();
        return;
    }
    _popupStatus = EPopupStatus::Showing;
    PopupManager::AddShow(*this);
    // A hide is still running only while it calls its callbacks, from which this show has come.
    _coHide = {};
    Run(_coShow, Co_Show());
}

void PopupController::Hide() {
    if (!IsShowing()) return;
    StopCoroutine(_coShow);
    // A hide that is already running goes on, so a second call does not restart its animation.
    if (!_coHide) Run(_coHide, Co_Hide());
}

void PopupController::WhenHidden(const Action<>& action) {
    if (!IsShowing()) return action();
    if (action) _onHide.Add(action);
}

void PopupController::CallHide(float delaySec, const Action<>& callback) {
    callback();
    // A later call replaces a waiting one, so its delay counts from now. The callback has run by
    // then and may itself have hidden the popup, hence the check that follows.
    StopCoroutine(_corHideTimer);
    if (IsShowing()) Run(_corHideTimer, AnimHide(delaySec));
}

void PopupController::OnClickCloseBtn() {
    if (!_behaviour || !_behaviour->Interactable()) return;
    // Makes a second tap fail the check above; `Co_Show` turns the controls on again.
    _behaviour->SetInteractable(false);
    AudioUtil::PlaySFX(AudioUtil::ESFXType::Click_Button_Select);
    CallHide();
}

void PopupController::SetLockedOrder(int order) {
    if (order < 0) return;
    _lockedOrder = order;
    _isOrderLocked = true;
}

std::string PopupController::BehaviourPrefabPath() const {
    return Format("{0}/{1}", SUB_PATH, TypeName::Short(typeid(*this)));
}

RoutineHandle PopupController::StartCoroutine(Routine routine) {
    if (_owner) return _owner->StartCoroutine(std::move(routine));
    Warn("StartCoroutine", "Owner is null !");
    return {};
}

void PopupController::StopCoroutine(RoutineHandle& handle) {
    if (_owner) _owner->StopCoroutine(handle);
}

bool PopupController::CreateHierarchy() {
    const auto refuse = [this](std::string_view reason) {
        Warn("CreateHierarchy", reason);
        return false;
    };
    if (_popupStatus != EPopupStatus::Initialized) return refuse("Invalid Process(Created_Hierarchy) !");
    if (!_owner) return refuse("_owner.TF is not accesable !");

    const std::string path = BehaviourPrefabPath();
    _behaviour = Template<PopupBehaviourBase>(Templates::Find(path)).Instantiate(_owner->TF());
    if (!_behaviour) return refuse(Format("Origin UI({0}) is not exist !", path));
    _behaviour->Init({this, &PopupController::OnViewEvent});
    // Stays hidden until `Co_Show` has passed it the data.
    _behaviour->SetActive(false);
    return true;
}

void PopupController::Run(RoutineHandle& handle, Routine routine) {
    // One that ends within its first step may, through a callback, have put a newer routine in the handle.
    if (RoutineHandle started = StartCoroutine(std::move(routine))) handle = std::move(started);
}

Routine PopupController::Co_Show() {
    Refresh();
    _behaviour->SetInteractable(true);
    _behaviour->SetActive(true);
    co_await _behaviour->Co_Appear();
    OnShow();
    // Emptied before the callbacks run, so that a `Hide` from one of them does not stop the
    // routine it is called from.
    _coShow = {};
    _onShow.RaiseOnce();
}

Routine PopupController::Co_Hide() {
    _behaviour->SetInteractable(false);
    co_await _behaviour->Co_Disappear();
    _behaviour->SetActive(false);
    // Has to change before the callbacks: while the status is `Showing`, a `Show` from one of them
    // would only add its callbacks and start nothing.
    _popupStatus = EPopupStatus::Created_Hierarchy;
    FinishHide();
}

Routine PopupController::AnimHide(float delaySec) {
    co_await CoroutineUtil::WaitForSeconds(delaySec);
    co_await _behaviour->ExecuteHide();
    Hide();
}

void PopupController::FinishHide() {
    StopCoroutine(_corHideTimer);
    // Done ahead of the callbacks, since afterwards it would also take out the entry of a popup
    // they had shown again.
    PopupManager::RemoveShow(*this);
    // Taken first: what `OnHide` adds by showing the popup again belongs to the next hide.
    const Event<> due = std::move(_onHide);
    OnHide();
    due();
}

void PopupController::Warn(std::string_view function, std::string_view message) const {
    Log::Warning(Format("[{0} - {1}] {2}", TypeName::Short(typeid(*this)), function, message));
}

}
