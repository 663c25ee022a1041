/*
 * Animates one toast: Show sets the text and restarts a routine that rises into view, holds, rises
 * further while fading out and then calls back. A full run takes about 2.5 seconds, 0.25 for each
 * rise and 2 for the hold.
 */
#include "interface/overlays/SimpleToastMessageItemView.h"

#include "foundation/waits/CoroutineUtil.h"
#include "platform/ui/RectTransform.h"

namespace Quillfern::inline Util::inline STM {
namespace {

constexpr float RISE_SECONDS = 0.25F;
constexpr float HOLD_SECONDS = 2;

}

void SimpleToastMessageItemView::Init(const Sprite& bgSprite, Color bgColor, FontWeight fontAsset,
                                      const TextEffect& fontMaterial) {
    // No sprite keeps the template's background, while the colour is applied either way.
    if (bgSprite) _setup.imageBg->SetSprite(bgSprite);
    _setup.imageBg->SetColor(bgColor);
    SetFont(fontAsset, fontMaterial);
}

void SimpleToastMessageItemView::SetFont(FontWeight fontAsset, const TextEffect& fontMaterial) {
    _setup.tmpMessage->SetFont(fontAsset);
    _setup.tmpMessage->SetEffect(fontMaterial);
}

void SimpleToastMessageItemView::Show(std::string_view message, const Action<>& doneCallback) {
    _setup.tmpMessage->SetText(message);
    // Stops the toast in progress; the new one starts again from height 0 and alpha 0.
    RestartCoroutine(_coShow, Co_Show(doneCallback));
}

// Takes the callback by value, because the routine outlives the call to Show whose reference it
// came from.
Routine SimpleToastMessageItemView::Co_Show(Action<> doneCallback) {
    constexpr Pose BELOW{.height = 0, .alpha = 0};
    constexpr Pose SHOWN{.height = 50, .alpha = 1};
    constexpr Pose ABOVE{.height = 120, .alpha = 0};
    co_await Rise(BELOW, SHOWN);
    co_await CoroutineUtil::WaitForSeconds(HOLD_SECONDS);
    co_await Rise(SHOWN, ABOVE);
    doneCallback();
}

Routine SimpleToastMessageItemView::Rise(Pose from, Pose to) {
    for (float elapsed = 0; elapsed < RISE_SECONDS; elapsed += Time::Delta()) {
        const float t = elapsed / RISE_SECONDS;
        // Halfway through the second rise alpha is 0.5; a curve value of 0.8 there would put the
        // height at 106, between 50 and 120.
        Apply({Lerp(from.height, to.height, _setup.curve(t)), Lerp(from.alpha, to.alpha, t)});
        co_await NextFrame{};
    }
    // The loop ends before t reaches 1, so the exact end pose is set here.
    Apply(to);
}

void SimpleToastMessageItemView::Apply(Pose pose) {
    _setup.rtfSelf->SetAnchoredPosition({0, pose.height});
    _setup.canvasGroup->SetAlpha(pose.alpha);
}

}
