/*
 * Keeps at most one opening in wait and shows it once the popup has hidden.
 */
#include "interface/popups/expand/PopupExpandRoom.h"

namespace Orvanstead {

void PopupExpandRoom::Open(Action<PopupData_ExpandRoom&> fill) {
    if (IsShowing() && !IsHiding()) return;
    // While the popup hides, a later call replaces the waiting one, so the last wins.
    _next = std::move(fill);
    WhenHidden({this, &PopupExpandRoom::ShowNext});
}

void PopupExpandRoom::Close() {
    // Cleared before hiding, so that `ShowNext` finds nothing to open.
    _next = {};
    Hide();
}

void PopupExpandRoom::ShowNext() {
    // Taken out before it runs, so a second waiting call finds it empty and an `Open` made by
    // `fill` is not lost.
    const auto fill = std::exchange(_next, {});
    if (!fill) return;
    fill(Data());
    Show();
}

void PopupExpandRoom::OnEvent(EEvent eventType, const Boxed& /*param*/) {
    switch (eventType) {
    case EEvent::Click_Close: return OnClickCloseBtn();
    case EEvent::Hide: return CallHide();
    }
}

}
