/*
 * Shows cleaning progress as text and as an animated bar. `Init` shows, hides and updates it,
 * while `Complete` gives the reward and starts a delayed hide. Both work on the same hide
 * coroutine and hidden flag, and the flag decides whether the next update slides the bar or sets
 * it at once.
 */
#include "interface/hud/CleaningView.h"

#include <algorithm>

#include "foundation/audio/AudioUtil.h"
#include "foundation/waits/CoroutineUtil.h"
#include "platform/core/Format.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "state/Main.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead {

CleaningView::CleaningView(Setup setup)
    : CleaningView_Base(std::move(setup.widgets)), _view(std::move(setup.view)), _barGap(setup.barGap) {}

void CleaningView::Init(bool active, int maxTrashCnt, int trashDoneCnt) {
    SetShown(_view, active);
    const bool wasHidden = std::exchange(_isHided, !active);
    if (!active) return;

    // The last room's delayed hide must not take away this room's bar.
    if (trashDoneCnt < maxTrashCnt) StopCoroutine(_hideCor);
    SetText(TMP_CleaningState, Format("Cleaning Progress: {0}/{1}\n", trashDoneCnt, maxTrashCnt));

    // The gap counts on both sides: a background 324 wide with a gap of 12 leaves 300, of which 3
    // of 4 pieces fill 225. The `max` below keeps a room without trash from dividing by zero.
    const float barMaxWidth = RectOf(IMG_TopBG)->Size().x - 2 * _barGap;
    const float width = barMaxWidth * static_cast<float>(trashDoneCnt) / static_cast<float>(std::max(1, maxTrashCnt));
    _progressTween.Kill();
    // A bar that was hidden would otherwise slide from the width left by its last use.
    if (wasHidden) return SetFillWidth(width);
    _progressTween = Tween::Value(this, RectOf(IMG_ProcessFill)->Size().x, width, FILL_DELAY, Ease::OutQuad,
                                  [this](float reached) { SetFillWidth(reached); });
}

void CleaningView::Complete(float delay) {
    AudioUtil::PlaySFX(AudioUtil::ESFXType::Cleaning_Success);
    const auto main = Main::Instance();
    if (!main) return;
    main->ShowMiniNoticePopup(EMiniNotice::RoomCleaned);
    Facade_GameProgress::AddUserExp(GlobalGameSettings::ExpRoomClean());
    RestartCoroutine(_hideCor, CompleteViewHideDelay(delay));
    // Set before the view disappears, so an `Init` during the delay already places the bar without
    // sliding.
    _isHided = true;
}

void CleaningView::Release() {
    _progressTween.Kill();
    StopCoroutine(_hideCor);
}

void CleaningView::SetFillWidth(float width) {
    const auto fill = RectOf(IMG_ProcessFill);
    fill->SetSize({width, fill->Size().y});
}

Routine CleaningView::CompleteViewHideDelay(float delay) {
    co_await CoroutineUtil::WaitForSeconds(delay);
    SetShown(_view, false);
}

}
