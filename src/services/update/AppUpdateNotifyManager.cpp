/*
 * Shows one update notice at a time through a view that is loaded on first need and then reused.
 * `ShowPopup` answers at once when it cannot show; otherwise the answer comes from the view's
 * callback, which also clears the flag.
 */
#include "services/update/AppUpdateNotifyManager.h"

#include "foundation/objects/ObjectUtil.h"
#include "services/update/AppUpdateNotifyPopupView.h"

namespace Quillfern::inline Core::inline AppUpdateNotify::AppUpdateNotifyManager {
namespace {

Ref<AppUpdateNotifyPopupView> view;
bool isVisiblePopup = false;

bool TryLoadView() {
    if (view) return true;
    view = ObjectUtil::LoadAndInstantiate<AppUpdateNotifyPopupView>(VIEW_PREFAB_PATH, nullptr);
    // `view` stays empty after a failed load, so the next `ShowPopup` tries again.
    if (!view) return false;
    view->GetObject().KeepAcrossLoads();
    view->GetObject().SetActive(false);
    return true;
}

}

bool IsVisiblePopup() { return isVisiblePopup; }

void ShowPopup(Action<EResult> onHideCallback) {
    if (isVisiblePopup) return onHideCallback(EResult::AlreadyShowing);
    if (!TryLoadView()) return onHideCallback(EResult::FailedToShow);

    isVisiblePopup = true;
    view->Show([onHideCallback = std::move(onHideCallback)](EResult result) {
        // The flag falls after the caller's callback, so a `ShowPopup` from inside it gets
        // `AlreadyShowing`.
        onHideCallback(result);
        Hide();
    });
}

void Hide() { isVisiblePopup = false; }

}
