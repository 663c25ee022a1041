#pragma once

#include "state/popups/IPopupData.h"
#include "state/popups/PopupBehaviourBase.h"
#include "state/popups/PopupController.h"

namespace Orvanstead {

/// A popup's controller with its view and its data record. Get one from `PopupManager::GetPopup`.
///
///     struct PopupData_Hint : PopupData<PopupData_Hint> {
///         std::string Text;
///         Action<> OnHide;
///     };
///
///     class PopupHint final : public PopupBase<PopupBehaviour_Hint, PopupData_Hint> {
///         void OnInit() override { SetLockedOrder(LOCKED_CANVAS_ORDER); }
///         void OnRefresh() override { Behaviour()->Refresh(Data().Text); }
///         void OnEvent(EEvent, const Boxed&) override { OnClickCloseBtn(); }
///     };
template <class PopupBehaviour, class Record>
class PopupBase : public PopupController {
public:
    using EEvent = typename PopupBehaviour::EEvent;

    Record& Data() { return _data; }
    /// False until the first show.
    Ref<PopupBehaviour> Behaviour() const { return View().template As<PopupBehaviour>(); }

protected:
    virtual void OnEvent(EEvent eventType, const Boxed& param) = 0;

    /// Calls the record's `OnHide`, an action or an event. A record that has none is cleared instead.
    void OnHide() override {
        if constexpr (requires { _data.OnHide(); }) {
            _data.OnHide();
        } else {
            _data.Clear();
        }
    }

private:
    void OnViewEvent(int eventType, const Boxed& param) final { OnEvent(static_cast<EEvent>(eventType), param); }

    Record _data;
};

}
