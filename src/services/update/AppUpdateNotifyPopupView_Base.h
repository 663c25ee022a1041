/*
 * Holds the notice's widget references, which are handed over together at construction and are
 * open to derived classes.
 */
#pragma once

#include "foundation/behaviours/UIBase.h"

namespace Platform {
class Label;
}

namespace Quillfern::inline Core::inline AppUpdateNotify {

class AppUpdateNotifyPopupView_Base : public UIBase {
public:
    /* `AppUpdateNotifyPopupView` uses all six without checking them, so none may be left empty. */
    struct Setup {
        Ref<Button> BTN_Update;
        Ref<Button> BTN_NotNow;
        Ref<Label> TXT_Title;
        Ref<Label> TXT_Message;
        Ref<Label> TXT_UpdateCaption;
        Ref<Label> TXT_NotNowCaption;
    };

    explicit AppUpdateNotifyPopupView_Base(Setup setup) : _widgets(std::move(setup)) {}

protected:
    Setup _widgets;
};

}
