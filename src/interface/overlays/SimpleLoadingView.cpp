/*
 * Fades the cover in and out and turns the spinner's icon, with one coroutine handle for each
 * face. Showing the cover first hides the spinner, and the spinner refuses to start while the
 * cover is visible, so the two are not shown together. Fade flips the visible flag before the
 * alpha moves, and the other methods go by that flag. A fade owes its callback until it ends or a
 * fade the other way takes over.
 */
#include "interface/overlays/SimpleLoadingView.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/ui/GroupFader.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Quillfern::inline Util {

void SimpleLoadingView::Init(const SimpleLoadingSettings& settings) {
    _settings = settings;
    const auto& cover = settings.FullOfScreenInfo;
    // Without a record or a picture the thumbnail is switched off, but the template's dimming
    // colour stays when there is no record.
    const bool hasPicture = cover && cover->Thumbnail;
    _fullOfScreen.CanvasGroup->SetAlpha(0);
    _fullOfScreen.Thumbnail->GetObject().SetActive(hasPicture);
    if (hasPicture) _fullOfScreen.Thumbnail->SetSprite(cover->Thumbnail);
    if (cover) _fullOfScreen.Dimd->SetColor(cover->DimdColor);
    _fullOfScreen.Self->SetActive(false);

    if (const auto& spinner = settings.PartsOfScreenInfo) {
        _partsOfScreen.Dimd->SetColor(spinner->DimdColor);
        if (spinner->LoadingIcon) _partsOfScreen.Thumbnail->SetSprite(spinner->LoadingIcon);
    }
    _partsOfScreen.Self->SetActive(false);
}

void SimpleLoadingView::ShowFullOfScreen(const Action<>& doneCallback) {
    HidePartsOfScreen();
    Fade(true, doneCallback);
}

void SimpleLoadingView::ShowPartsOfScreen() {
    if (_isVisibleFullOfScreen || _isVisiblePartsOfScreen) return;
    _isVisiblePartsOfScreen = true;
    _partsOfScreen.Self->SetActive(true);
    if (!_partsOfScreen.ThumbnailRtf) return;
    // The last run may have been stopped at any angle, so the icon starts upright again.
    _partsOfScreen.ThumbnailRtf->GetObject().SetLocalScale(Vec3(1));
    _partsOfScreen.ThumbnailRtf->GetObject().SetLocalRotation(NO_ROTATION);
    if (!_settings.PartsOfScreenInfo) return;

    using EStyle = SimpleLoadingSettings::EPartsOfScreenIconDirectingStyle;
    const bool turns = _settings.PartsOfScreenInfo->DirectingStyle == EStyle::Rotation;
    _coPartsOfScreen =
        StartCoroutine(turns ? Co_PartsOfScreenIconDirecting_Rotation() : Co_PartsOfScreenIconDirecting_HeartBeat());
}

void SimpleLoadingView::HidePartsOfScreen() {
    if (!std::exchange(_isVisiblePartsOfScreen, false)) return;
    StopCoroutine(_coPartsOfScreen);
    _partsOfScreen.Self->SetActive(false);
}

void SimpleLoadingView::Fade(bool isShow, const Action<>& doneCallback) {
    // Asking for the direction already set runs the new callback at once and leaves a running fade
    // alone.
    if (std::exchange(_isVisibleFullOfScreen, isShow) == isShow) return doneCallback();
    StopCoroutine(_coFullOfScreen);
    // The new callback is stored before the old one runs. If the old one calls Fade again, that
    // call finds the new callback here and runs it in turn, so neither is lost.
    std::exchange(_doneCallback_fullOfScreen, doneCallback)();
    // The interrupted fade's callback may have asked for yet another.
    if (_isVisibleFullOfScreen != isShow || _coFullOfScreen) return;

    const auto cover = _settings.FullOfScreenInfo.value_or(SimpleLoadingSettings::FullOfScreen());
    const float duration = isShow ? cover.Duration_show : cover.Duration_hide;
    // An empty handle is not stored. With a duration of 0 the routine never waits, and its
    // callback may already have stored the handle of a further fade.
    if (const auto fade = StartCoroutine(Co_ChangeFullScreenAlpha(isShow, duration))) _coFullOfScreen = fade;
}

Routine SimpleLoadingView::Co_ChangeFullScreenAlpha(bool isShow, float duration) {
    _fullOfScreen.Self->SetActive(true);
    // Starting from the present alpha avoids a jump on reversal: hiding at 0.4 with a duration of
    // 0.25 passes 0.2 after 0.125 seconds.
    const float begin = _fullOfScreen.CanvasGroup->Alpha();
    const float end = isShow ? 1 : 0;
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        _fullOfScreen.CanvasGroup->SetAlpha(Lerp(begin, end, elapsed / duration));
        co_await NextFrame{};
    }
    // The loop stops short of the end value, and a duration of 0 skips it altogether, so the end
    // is set here.
    _fullOfScreen.CanvasGroup->SetAlpha(end);
    _fullOfScreen.Self->SetActive(isShow);
    // Cleared before the callback runs, because the callback may start the next fade and store its
    // handle.
    _coFullOfScreen = {};
    std::exchange(_doneCallback_fullOfScreen, {})();
}

Routine SimpleLoadingView::Co_PartsOfScreenIconDirecting_Rotation() {
    constexpr float CLOCKWISE_TURN = -360;
    const float speed = _settings.PartsOfScreenInfo->DirectingSpeed;
    for (float angle = 0;;) {
        // The remainder keeps the angle small over a long wait: at -350, a further -20 gives -370,
        // which becomes -10. The loop has no end of its own; HidePartsOfScreen stops it.
        angle = std::fmod(angle + Time::Delta() * speed * CLOCKWISE_TURN, CLOCKWISE_TURN);
        _partsOfScreen.ThumbnailRtf->GetObject().SetLocalEulerAngles({0, 0, angle});
        co_await NextFrame{};
    }
}

// This style leaves the icon still.
Routine SimpleLoadingView::Co_PartsOfScreenIconDirecting_HeartBeat() { co_await NextFrame{}; }

}
