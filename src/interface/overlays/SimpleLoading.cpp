/*
 * Keeps one settings record and one view for the whole program and passes each request on to that
 * view. The showing and hiding functions run Init first, so the first of them creates both, while
 * the two queries create nothing and answer false without a view.
 */
#include "interface/overlays/SimpleLoading.h"

#include "interface/overlays/SimpleLoadingView.h"
#include "platform/core/Log.h"
#include "platform/scene/Template.h"

namespace Quillfern::inline Util::SimpleLoading {
namespace {

std::optional<SimpleLoadingSettings> settings;
Ref<SimpleLoadingView> view;

}

void Init() {
    InitSettings();
    InitView();
}

void InitSettings() {
    // Loaded once. A missing asset also fills the optional, with a record that has no faces, so it
    // is not looked up again.
    if (!settings) settings = SimpleLoadingSettings::Load();
}

void InitView() {
    // After a failure the view is still null, and the next request tries again.
    if (view) return;
    const Template<SimpleLoadingView> prefab = Templates::Find(SimpleLoadingView::RESOURCE_PATH);
    if (!prefab) return Log::Error("[SimpleLoading.InitView] 뷰 프리팹을 로드하지 못했습니다.");
    view = prefab.Instantiate();
    if (!view) return Log::Error("[SimpleLoading.InitView] 뷰 생성에 실패했습니다.");
    view->GetObject().KeepAcrossLoads();
    view->Init(settings.value_or(SimpleLoadingSettings()));
}

bool IsVisibleFullOfScreen() { return view && view->IsVisibleFullOfScreen(); }

void ShowFullOfScreen(const Action<>& doneCallback) {
    Init();
    // Without a view the callback still runs, so a caller that waits for the cover can go on.
    if (!view) return doneCallback();
    view->ShowFullOfScreen(doneCallback);
}

void HideFullOfScreen(const Action<>& doneCallback) {
    Init();
    if (!view) return doneCallback();
    view->HideFullOfScreen(doneCallback);
}

bool IsVisiblePartsOfScreen() { return view && view->IsVisiblePartsOfScreen(); }

void ShowPartsOfScreen() {
    Init();
    if (view) view->ShowPartsOfScreen();
}

void HidePartsOfScreen() {
    Init();
    if (view) view->HidePartsOfScreen();
}

}
