/*
 * Builds three popups without a blind, so that the hotel behind them can still be touched, and
 * registers each under its resource path. Each template makes its frame with `Kit::Popup`, fills
 * the body with buttons, and passes both to its behaviour together with an appear animation. The
 * page buttons also keep clear of the cashier when the screen is tall.
 */
#include "content/screens/Prompts.h"

#include "content/screens/PopupKit.h"
#include "content/screens/desk/Cashier.h"
#include "interface/popups/exit/PopupBehaviour_ExitInteraction.h"
#include "interface/popups/frontdeskpage/PopupBehaviour_FrontDeskPage.h"
#include "interface/popups/guide/PopupBehaviour_GuideInteraction.h"
#include "platform/scene/Template.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/StackLayout.h"

namespace Orvanstead::Content {
namespace {

// Puts the page buttons 8 above the cashier's top edge, at 424 from the bottom.
constexpr float ABOVE_CASHIER = CASHIER_TOP + 8;

/// A pill under the centre mark, as wide as its text.
void Guide(Object& root) {
    constexpr Vec2 SIZE{320, Kit::SMALLEST_TARGET};
    const auto popup = Kit::Popup(root, {.blind = false, .layout = Kit::At(Anchor::Center, {0, -150}, SIZE)});
    // A corner radius of half the height makes both ends round. The width of 320 is only a start,
    // as the fitter below replaces it.
    Image& ground =
        Kit::Patch(popup.body, "BTN_GuidePopup", Kit::At(Anchor::Center, {0, 0}, SIZE), Kit::DISPLAY, SIZE.y / 2);
    // The ground is what the pill's button is pressed on, so it has to catch touches.
    ground.SetRaycastTarget(true);
    Object& pill = ground.GetObject();
    Kit::Icon(pill, "Icon", Kit::At(Anchor::Left, {0, 0}, Vec2(40)), "Icons/Hand");
    Label& text = Kit::Group(pill, "TMP_Guide", Kit::At(Anchor::Left, {0, 0}, {0, 40}))
                      .Add<Label>({.fontSize = 26, .color = Color::White(), .wrap = false});
    // The label is created with no width and takes that of its text from here.
    text.GetObject().Add<LayoutElement>({.width = ChildSize::Preferred});
    // Left padding, icon, spacing, text and right padding add up to the pill's width: a text 200
    // wide gives 20 + 40 + 10 + 200 + 28 = 298.
    pill.Add<HorizontalLayout>({.spacing = 10, .padding = {20, 28, 0, 0}});
    pill.Add<ContentSizeFitter>({.width = true});

    root.Add<PopupBehaviour_GuideInteraction>({
        .frame = popup.frame,
        .appearAnim = Kit::PopIn(popup),
        .BTN_GuidePopup = pill.Add<Button>(),
        .TMP_Guide = text,
    });
}

void Exit(Object& root) {
    constexpr Vec2 SIZE{170, 80};
    const auto popup = Kit::Popup(root, {.blind = false});
    const auto leave = Kit::PushButton(popup.body, "_btnClose", Kit::At(Anchor::BottomLeft, Vec2(Kit::MARGIN), SIZE),
                                       {.color = Kit::CLOSE, .text = "Leave", .icon = "Icons/Back", .radius = 24});
    // Slides in from the left, the side on which the button stands.
    root.Add<PopupBehaviour_ExitInteraction>({
        .frame = popup.frame,
        .appearAnim = Kit::SlideIn(popup, {-80, 0}),
        .btnClose = leave,
    });
}

void FrontDeskPage(Object& root) {
    constexpr Vec2 KEY{88, 80};
    // Two keys and a gap of 12, so 188 wide. The keys are anchored to opposite ends of the pair,
    // which leaves the gap between them.
    constexpr Vec2 PAIR{2 * KEY.x + 12, KEY.y};
    const auto popup = Kit::Popup(root, {.blind = false});
    // On a wide screen the pair is centred at the bottom; on a tall one, where the cashier takes
    // the bottom, it moves to the right and above it.
    Object& pair = ByCashierShape(Kit::Group(popup.body, "Pages"), Kit::At(Anchor::Bottom, {0, Kit::MARGIN}, PAIR),
                                  Kit::At(Anchor::BottomRight, {-Kit::MARGIN, ABOVE_CASHIER}, PAIR));
    const auto key = [&](std::string name, Vec2 side) {
        return Kit::PushButton(pair, std::move(name), Kit::At(side, {0, 0}, KEY), {.icon = "Icons/Back"});
    };
    const auto previous = key("BTN_PrevRoomGroup", Anchor::Left);
    const auto next = key("BTN_NextRoomGroup", Anchor::Right);
    // Swaps left and right in the icon's texture coordinates, so that one arrow picture serves
    // both directions.
    next.icon->SetUvRect({{1, 0}, {0, 1}});
    root.Add<PopupBehaviour_FrontDeskPage>({
        .frame = popup.frame,
        .appearAnim = Kit::SlideIn(popup),
        .BTN_PrevRoomGroup = previous,
        .BTN_NextRoomGroup = next,
    });
}

}

void RegisterPrompts() {
    Templates::Register("UI/Popups/PopupGuideInteraction", Guide);
    Templates::Register("UI/Popups/PopupExitInteraction", Exit);
    Templates::Register("UI/Popups/PopupFrontDeskPage", FrontDeskPage);
}

}
