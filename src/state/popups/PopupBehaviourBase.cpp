/*
 * Connects a popup's view to the handler of its events: a click on a bound button goes through
 * `DoEvent` to the handler that `Init` received, until `Release` undoes the binding. The canvas,
 * the group fader and the appear animation may each be missing, and the code checks for them
 * before use.
 */
#include "state/popups/PopupBehaviourBase.h"

#include "platform/core/Log.h"
#include "platform/system/TypeName.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GroupFader.h"
#include "platform/ui/RectTransform.h"

namespace Orvanstead {

void PopupBehaviourBase::Init(EventHandler onEvent) {
    _onEvent = std::move(onEvent);
    if (const auto rectTransform = GetObject().Get<RectTransform>()) rectTransform->SetLayout(RectLayout::Fill());
    // Comes after the handler is stored, so an event raised from within `OnInit` already reaches
    // it.
    OnInit();
}

void PopupBehaviourBase::Release() {
    StopAllCoroutines();
    OnRelease();
    // Taking the list empties the member, so a second release finds no buttons to unbind.
    for (const Ref<Button>& button : std::exchange(_boundButtons, {})) {
        if (button) button->OnClick.RemoveAll(this);
    }
    _onEvent = {};
}

void PopupBehaviourBase::RefreshCanvas(const Ref<Camera>& uiCam, int sortingOrder) {
    if (!_frame.canvas) return Log::Warning("[" + TypeName::Short(typeid(*this)) + " - RefreshCanvas] Canvas is null!");
    _frame.canvas->SetCamera(uiCam);
    _frame.canvas->SetSortingOrder(sortingOrder);
    _frame.renderInfoGroup.RefreshOrder(sortingOrder);
}

bool PopupBehaviourBase::Interactable() const { return _frame.canvasGroup && _frame.canvasGroup->IsInteractable(); }

void PopupBehaviourBase::SetInteractable(bool isInteractable) {
    if (_frame.canvasGroup) _frame.canvasGroup->SetInteractable(isInteractable);
}

Routine PopupBehaviourBase::Co_Appear() {
    if (IAppearAnim* const anim = AppearAnim()) co_await anim->Co_Appear();
}

Routine PopupBehaviourBase::Co_Disappear() {
    if (IAppearAnim* const anim = AppearAnim()) co_await anim->Co_Disappear();
}

void PopupBehaviourBase::Listen(const Ref<Button>& button, int eventType) {
    if (!button) return;
    // Registered under `this`, the key by which `Release` removes it again.
    button->OnClick.Add(this, [this, eventType] { DoEvent(eventType); });
    _boundButtons.push_back(button);
}

}
