/*
 * Supplies the parts that popups are assembled from: the canvas with its blind and body, a titled
 * panel, scrolling lists and the two ways to appear. A popup starts with `Popup`, whose result is
 * then passed to `PopIn` or `SlideIn`. Both of these hand `Appear` a function that moves the body,
 * while `Appear` itself does the fading and the timing.
 */
#include "content/screens/PopupKit.h"

#include "platform/animation/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GroupFader.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/GridLayout.h"

namespace Orvanstead::Content::Kit {
namespace {

// Runs one switch from 0 to 1 and eases it twice, once for the fade and once for the movement. The
// switch must stay linear, or its own easing would be added to both. `OutBack` passes 1 before it
// settles, so `moveBody` has to cope with amounts above 1.
AppearAnim_Animator Appear(const PopupParts& popup, const Action<float>& moveBody) {
    constexpr const char* PARAMETER = "IsShow";
    // The pose outlives this call, so it captures the fader and `moveBody` by value.
    const Ref<GroupFader> fader = popup.frame.canvasGroup;
    const auto pose = [fader, moveBody](float amount) {
        fader->SetAlpha(Eased(Ease::OutQuad, amount));
        moveBody(Eased(Ease::OutBack, amount));
    };
    auto& animator = fader->GetObject().Add<Animator>({.rewindsWhenDisabled = true});
    animator.AddSwitch({.parameter = PARAMETER, .duration = APPEAR_SECONDS, .ease = Ease::Linear, .pose = pose});
    return AppearAnim_Animator({animator, PARAMETER, APPEAR_SECONDS, APPEAR_SECONDS});
}

/// A bar along the right edge that shows which part of the list is in view, unless all of it is.
void AddScrollMark(ScrollView& view) {
    constexpr float WIDTH = 6;
    // Stretched along the full height and then made 32 shorter, which leaves 16 free at each end
    // of the track.
    const RectLayout edge{Anchor::BottomRight, Anchor::TopRight, Anchor::Right, {-2, 0}, {WIDTH, -32}};
    Object& track = Group(view.GetObject(), "ScrollTrack", edge);
    const Ref<Image> mark = Patch(track, "Mark", RectLayout::Fill(), Palette::WALNUT.WithAlpha(0.6F), WIDTH / 2);
    const auto follow = [mark, content = view.Content(), viewport = view.Viewport()] {
        // At least 1, so that an empty list does not divide by zero below.
        const float length = std::max(content->Size().y, 1.0F);
        // Anchors count from the bottom, so the scrolled distance is taken off 1. With content
        // 1000 high, a viewport of 400 and 300 scrolled, the top is 0.7 and the bottom 0.3. When
        // the list is pulled past an end, clamping keeps the mark on its track.
        const float top = 1 - content->AnchoredPosition().y / length;
        mark->SetEnabled(length > viewport->Size().y);
        mark->RectTransform().SetAnchors({0, Clamp01(top - viewport->Size().y / length)}, {1, Clamp01(top)});
    };
    view.OnValueChanged.Add(mark, [follow](Vec2) { follow(); });
    // The mark depends on both heights as well as on the scroll position, so a list that gains
    // items or a viewport that changes size must update it too.
    view.Content()->OnResized.Add(mark, follow);
    view.Viewport()->OnResized.Add(mark, follow);
}

}

PopupParts Popup(Object& root, const PopupOptions& options) {
    const PopupFrame frame{Canvas::OnScreen(root), root.Add<GroupFader>()};
    Ref<Button> blind;
    if (options.blind) {
        // Made before the body, so that it lies behind it, and directly under the root, so that it
        // also covers what is outside the safe area.
        Object& backdrop = Group(root, "_btnBlind");
        backdrop.Add<Image>({.color = Palette::NAVY.WithAlpha(0.55F)});
        blind = backdrop.Add<Button>({.pressedScale = 1});
    }
    return {frame, Group(SafeArea(root), "Body", options.layout), blind};
}

Label& TitledPanel(Object& body, std::string title, std::string_view icon) {
    constexpr float RADIUS = 28;
    Object& panel = Panel(body, "Panel", RectLayout::Fill(), Palette::CREAM, RADIUS);
    Object& band = Patch(panel, "Band", Row(0, TITLE_BAND), Palette::TEAL, RADIUS).GetObject();
    // The band is rounded at all four corners. This square strip fills in the lower two, from 66
    // to 94 down, so that the band meets the panel in a straight edge.
    Group(band, "Foot", Row(TITLE_BAND - RADIUS, RADIUS)).Add<Image>({.color = Palette::TEAL});
    Group(band, "Trim", Row(TITLE_BAND - 5, 5)).Add<Image>({.color = Palette::BRASS});
    Icon(band, "Icon", At(Anchor::Left, {22, 2}, Vec2(56)), icon);
    return Text(band, "Title", Inset(92, 5, 92, 0), std::move(title),
                {.size = TITLE_TEXT, .color = Color::White(), .alignment = Alignment::Left});
}

ScrollView& ScrollingList(Object& parent, const RectLayout& layout) {
    Image& well = Patch(parent, "_unitScrollRect", layout, WELL, 20);
    // Lets a drag that starts in a gap between items land on the list.
    well.SetRaycastTarget(true);
    Object& list = well.GetObject();
    Object& viewport = Group(list, "Viewport", Inset(0, 2, 0, 2));
    viewport.Add<RectMask>();
    // Starts with no height; the fitter gives it the height of its items once the caller has added
    // a layout.
    Object& content = Group(viewport, "Content", Row(0, 0));
    content.Add<ContentSizeFitter>({.height = true});
    auto& view =
        list.Add<ScrollView>({.content = content.Get<RectTransform>(), .viewport = viewport.Get<RectTransform>()});
    AddScrollMark(view);
    return view;
}

ScrollView& ScrollingGrid(Object& parent, const RectLayout& layout, Vec2 cellSize, float gap) {
    ScrollView& view = ScrollingList(parent, layout);
    view.Content()->GetObject().Add<GridLayout>(
        {.cellSize = cellSize, .spacing = Vec2(gap), .padding = {0, 0, gap, gap}});
    return view;
}

AppearAnim_Animator PopIn(const PopupParts& popup) {
    return Appear(popup, [body = Ref<Object>(popup.body)](float amount) {
        // Unclamped, so that the overshoot shows: an amount of 1.1 gives a scale of 1.018.
        body->SetLocalScale(Vec3(LerpUnclamped(0.82F, 1.0F, amount)));
    });
}

AppearAnim_Animator SlideIn(const PopupParts& popup, Vec2 offset) {
    const Ref<RectTransform> body = popup.body.Get<RectTransform>();
    // Home is read once, here, so the body must already be in its final place when `SlideIn` is
    // called. With an offset of -80, the body starts 80 below home and is 8 above it at an amount
    // of 1.1.
    return Appear(popup, [body, offset, home = body->AnchoredPosition()](float amount) {
        body->SetAnchoredPosition(home + offset * (1 - amount));
    });
}

}
