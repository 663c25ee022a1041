/*
 * Shows an update notice through a view whose template path comes from a settings asset.
 * `TryLoadView` goes from settings to path, template, object and interface, and a step that fails
 * logs its own error. The view is kept once found, so later calls skip all of this.
 */
#include "services/update/UpdateNotifyHelper.h"

#include "platform/core/Log.h"
#include "platform/scene/Template.h"
#include "services/update/IUpdateNotifyPopupView.h"
#include "services/update/UpdateNotifySettings.h"

namespace Quillfern::inline Core::UpdateNotifyHelper {
namespace {

Ref<IUpdateNotifyPopupView> view;
bool isVisiblePopup = false;

// The fixed false lets a failing step log and leave in one statement.
bool Fail(const std::string& message) {
    Log::Error(message);
    return false;
}

bool TryLoadView() {
    if (view) return true;
    const auto settings = UpdateNotifySettings::Load();
    if (!settings) return Fail("[UpdateNorifyHelper.TryLoadView] 셋팅 로드에 실패했습니다.");
    const std::string& path = settings->ViewPrefabPath;
    if (path.empty()) return Fail("[UpdateNorifyHelper.TryLoadView] 셋팅에 프리팹 경로가 없습니다.");
    const Template<> prefab = Templates::Find(path);
    if (!prefab) return Fail("[UpdateNorifyHelper.TryLoadView] 뷰 프리팹 로드에 실패했습니다. 경로 : " + path);

    Ref<Object> object;
    // `object` is set only when the instantiation finishes, so the check below also covers one
    // that was broken off.
    Log::Guard([&] { object = prefab.Instantiate(); });
    if (!object) return Fail("[UpdateNotifyHelper.TryLoadView] 뷰 생성에 실패했습니다. 경로 : " + path);
    view = object->Get<IUpdateNotifyPopupView>();
    if (!view)
        return Fail("[UpdateNotifyHelper.TryLoadView] 뷰에서 IUpdateNotifyPopupView 를 찾지 못했습니다. 경로 : " +
                    path);
    object->KeepAcrossLoads();
    return true;
}

}

bool IsVisiblePopup() { return isVisiblePopup; }

void ShowPopup(Action<EResult> onHideCallback) {
    if (isVisiblePopup || !TryLoadView()) return onHideCallback(EResult::NotNow);

    isVisiblePopup = true;
    view->Show([onHideCallback = std::move(onHideCallback)](EResult result) mutable {
        // The callback is moved out before it runs, so this lambda cannot pass on a second result
        // through it. The flag falls afterwards, so a `ShowPopup` from inside the callback gets
        // `NotNow`.
        std::exchange(onHideCallback, nullptr)(result);
        isVisiblePopup = false;
    });
}

void HidePopup() {
    // The view's `Hide` may run the callback above, which clears the flag itself. The next line
    // clears it for a view that does not.
    if (isVisiblePopup && view) view->Hide();
    isVisiblePopup = false;
}

}
