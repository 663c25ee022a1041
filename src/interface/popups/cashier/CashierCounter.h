#pragma once

#include <optional>

#include "foundation/behaviours/BehaviourBase.h"
#include "interface/Widgets.h"
#include "interface/popups/cashier/PopupData_CashierCounter.h"

namespace Orvanstead {

/// One input panel of the cashier popup.
class CashierCounter : public BehaviourBase {
public:
    ECounterType Type() const { return _type; }

    /// A panel that is not `active` can be neither seen nor touched.
    virtual void Init(bool active, const PopupData_CashierCounter& request);
    virtual void Release();

    /// One of the cash register's two clicks.
    static void PlayClick();

protected:
    CashierCounter(ECounterType type, Ref<GroupFader> canvasGroup, Ref<Button> btnOK = {})
        : _type(type), _canvasGroup(std::move(canvasGroup)), _btnOK(std::move(btnOK)) {}

    /// Reports `amount` as a success or a failure, as the request's validator decides; no amount is a failure.
    bool Submit(std::optional<double> amount) const;

private:
    ECounterType _type;
    Ref<GroupFader> _canvasGroup;
    Ref<Button> _btnOK;
    PopupData_CashierCounter _request;
};

}
