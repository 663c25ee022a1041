#include "interface/popups/guide/PopupGuideInteraction.h"

#include "foundation/waits/CoroutineUtil.h"
#include "state/popups/PopupManager.h"

namespace Orvanstead {
namespace {

constexpr float LINGER_SECS = 0.2F;

}

void PopupGuideInteraction::Follow(EGuideMessage guideType, Action<> onInteraction) {
    // It is sorted above the shop and its like, whose contents it would hide and whose taps it would take.
    if (PopupManager::IsOrdinaryPopupShowing()) return Dismiss();
    StopCoroutine(_lingering);
    Data().GuideType = guideType;
    Data().OnInteraction = std::move(onInteraction);
    if (IsShowing()) return Refresh();
    Show();
}

void PopupGuideInteraction::Dismiss() {
    if (!IsShowing()) return;
    Behaviour()->Disarm();
    if (!_lingering) _lingering = StartCoroutine(Linger());
}

Routine PopupGuideInteraction::Linger() {
    // The use that dismissed it may open a popup, which it must not lie over.
    co_await CoroutineUtil::WaitForSecondsOrUntil(LINGER_SECS, PopupManager::IsOrdinaryPopupShowing);
    Hide();
}

}
