/*
 * Opens the cheat console on the second of two close taps. Show checks for a developer build
 * again, as it can be called without the button.
 */
#include "cheats/CheatView.h"

#include "cheats/CheatLoader.h"
#include "foundation/settings/BuildSetting.h"
#include "platform/core/Time.h"

namespace Orvanstead {

void CheatView::Init() { GetObject().SetActive(BuildSetting::IS_DEV()); }

void CheatView::OnButtonEvent(Ref<Button> button) {
    if (button == BTN_CheatOn) Show();
}

void CheatView::Show(const Action<>& /*onClose*/, const std::vector<Boxed>& /*datas*/) {
    if (!BuildSetting::IS_DEV()) return;
    // After a tap at 10.0, one at 10.4 opens the console, while one at 10.6 counts as a new first
    // tap.
    if (Time::Now() - _lastTouchOnBtnTime > DOUBLE_TOUCH_INTERVAL) {
        _lastTouchOnBtnTime = Time::Now();
    } else {
        CheatLoader::Console::Instance().Show();
    }
}

void CheatView::Hide() { CheatLoader::Console::Instance().Hide(); }

}
