/*
 * Holds what the input panels share: the request with its callbacks, the fading, the click sound
 * and the reporting of an amount.
 */
#include "interface/popups/cashier/CashierCounter.h"

#include "foundation/audio/AudioUtil.h"
#include "platform/core/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/GroupFader.h"

namespace Orvanstead {

void CashierCounter::Init(bool active, const PopupData_CashierCounter& request) {
    _canvasGroup->SetShown(active);
    _request = request;
}

void CashierCounter::Release() { ClearOnClick({_btnOK}); }

void CashierCounter::PlayClick() {
    using enum AudioUtil::ESFXType;
    AudioUtil::PlaySFX(Random::Decor().Value() > 0.5F ? Cashier_Button_Click1 : Cashier_Button_Click2);
}

bool CashierCounter::Submit(std::optional<double> amount) const {
    // An empty validator counts as a refusal, and is tested first because calling an empty
    // `std::function` throws.
    if (!amount || !_request.CheckValidation || !_request.CheckValidation(*amount)) {
        _request.OnFailure();
        return false;
    }
    // Reads the OK button's position, so a panel built without that button must not get here.
    _request.OnSuccess(*amount, _btnOK->GetObject().Position());
    return true;
}

}
