/*
 * Builds the update notice as a titled popup with a message and two buttons, and hands these to
 * its view along with the captions of the buttons, so that the view can reach the texts as well.
 */
#include "content/screens/UpdateNotice.h"

#include "content/screens/PopupKit.h"
#include "platform/ui/Canvas.h"
#include "services/update/AppUpdateNotifyPopupView.h"

namespace Orvanstead::Content {
namespace {

/// In front of every popup of the game.
constexpr int SORTING_ORDER = 20000;
// On a body 620 wide with margins of 32, two of these leave a gap of 28, so longer captions have
// little room to widen them.
constexpr Vec2 BUTTON_SIZE{264, 84};

}

void UpdateNotice(Object& root) {
    const Kit::PopupParts popup = Kit::Popup(root, {.layout = Kit::At(Anchor::Center, Vec2(0), {620, 400})});
    // `Popup` has already made the canvas with the default order, so it is raised afterwards.
    popup.frame.canvas->SetSortingOrder(SORTING_ORDER);

    Label& title = Kit::TitledPanel(popup.body, "Notice", "Icons/Warning");
    // Ends 130 above the bottom, 16 clear of the buttons, which reach up to 114.
    Label& message =
        Kit::Text(popup.body, "TXT_Message", Kit::Inset(36, 130, 36, Kit::TITLE_BAND + 16), "", {.size = 32});
    const Kit::ButtonParts notNow =
        Kit::PushButton(popup.body, "BTN_NotNow", Kit::At(Anchor::BottomLeft, {32, 30}, BUTTON_SIZE),
                        {.color = Kit::CLOSE, .text = "Not now"});
    const Kit::ButtonParts update =
        Kit::PushButton(popup.body, "BTN_Update", Kit::At(Anchor::BottomRight, {-32, 30}, BUTTON_SIZE),
                        {.color = Kit::BUY, .text = "UPDATE"});

    root.Add<AppUpdateNotifyPopupView>({
        .BTN_Update = update,
        .BTN_NotNow = notNow,
        .TXT_Title = title,
        .TXT_Message = message,
        .TXT_UpdateCaption = update.label,
        .TXT_NotNowCaption = notNow.label,
    });
}

}
