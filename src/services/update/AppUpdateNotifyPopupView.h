#pragma once

#include "platform/system/SystemLanguage.h"
#include "services/update/AppUpdateNotifyManager.h"
#include "services/update/AppUpdateNotifyPopupView_Base.h"

namespace Quillfern::inline Core::inline AppUpdateNotify {

/// The notice itself, in the application's language. It binds its two buttons on its own.
class AppUpdateNotifyPopupView final : public AppUpdateNotifyPopupView_Base {
public:
    using EResult = AppUpdateNotifyManager::EResult;

    struct LocalizeText {
        std::string_view Title;
        std::string_view Message;
        std::string_view Update;
        std::string_view NotNow;
    };

    using AppUpdateNotifyPopupView_Base::AppUpdateNotifyPopupView_Base;

    /// English for a language that has no texts.
    static LocalizeText TextsOf(SystemLanguage language);

    void Show(Action<EResult> onHideCallback);
    void Hide() { Close(EResult::NotNow); }
    void OnButtonEvent(Ref<Button> button) override;

private:
    void OnCreate() override;
    void Close(EResult result);

    Action<EResult> _onHideCallback;
    bool _lockedButtons = false;
};

}
