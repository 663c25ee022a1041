/*
 * Creates the toast's view on first use and hands messages and fonts to it. Init runs ahead of
 * both operations, and its flag makes the setup happen once.
 */
#include "interface/overlays/SimpleToastMessage.h"

#include "interface/overlays/SimpleToastMessageSettings.h"
#include "interface/overlays/SimpleToastMessageView.h"
#include "platform/core/Log.h"
#include "platform/scene/Template.h"

namespace Quillfern::inline Util::inline STM::SimpleToastMessage {
namespace {

bool hasSettings = false;
Ref<SimpleToastMessageView> view;

}

void Init() {
    // The flag is set only after the settings load, so a missing file is tried again on the next
    // call.
    if (hasSettings) return;
    const auto settings = SimpleToastMessageSettings::Load();
    if (!settings) return Log::Error("[SimpleToastMessage.Init] 셋팅 파일을 로드하지 못했습니다.");
    hasSettings = true;

    // Not through `ObjectUtil`, which would undo the place and scale that fit the canvas to the screen.
    view = Template<SimpleToastMessageView>(Templates::Find(SimpleToastMessageView::RESOURCE_PATH)).Instantiate();
    if (!view) return Log::Error("[SimpleToastMessage.Init] 토스트 팝업 프리팹을 로드하지 못했습니다.");
    view->GetObject().KeepAcrossLoads();
    view->Init(settings->PositionOffset, settings->BgSprite, settings->BgColor, settings->FontAsset,
               settings->FontMaterial);
    view->SetSortingOrder(settings->SortingOrder);
}

void Show(std::string_view message, const Action<>& doneCallback) {
    // Checked before Init, so an empty message does not create the view either.
    if (message.empty()) return;
    Init();
    if (view) view->Show(message, doneCallback);
}

void SetFont(FontWeight fontAsset, const TextEffect& fontMaterial) {
    // Init applies the font from the settings, so it has to come first; the font given here then
    // replaces it and stays.
    Init();
    if (view) view->SetFont(fontAsset, fontMaterial);
}

}
