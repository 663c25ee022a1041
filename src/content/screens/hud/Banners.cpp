/*
 * Builds two notices of the HUD: the tutorial banner and the bar that shows cleaning progress. The
 * banner's movement is a small state machine, whose poses all go through BannerRig and whose
 * transitions follow the parameters named by OnboardingView. When the ticking-off ends, an
 * animation event is passed back to that view. The cleaning bar has no animator; it starts hidden,
 * and CleaningView receives the parts that it needs to show and fill it.
 */
#include "content/screens/Shapes.h"
#include "content/screens/hud/HudParts.h"
#include "interface/hud/CleaningView.h"
#include "interface/hud/OnboardingView.h"
#include "platform/animation/Animator.h"
#include "platform/ui/GroupFader.h"

namespace Orvanstead::Content::Hud {
namespace {

/// What the tutorial's clips move.
struct BannerRig {
    // Sits on the banner itself, so its object is also the one that Pose scales.
    Ref<GroupFader> fader;
    Ref<Object> tick;

    // Sets all three values at once, so no pose inherits a leftover from the state before it. A
    // tick scale of 0 hides the tick.
    void Pose(float alpha, float scale, float tickScale) const {
        fader->SetAlpha(alpha);
        fader->GetObject().SetLocalScale(Vec3(scale));
        tick->SetLocalScale(Vec3(tickScale));
    }
};

/// On a wide screen it stands at the bottom, since at the top it would hide the face of the guest at the desk. There
/// it keeps between the joystick and the cashier panel.
RectLayout BannerLayout(float aspect) {
    // The two widths are the strips kept free at the left and right of a wide screen.
    // FURTHER_LINES is extra height for text that wraps in a narrowed banner.
    constexpr float JOYSTICK_END = 245, CASHIER_WIDTH = 378, FURTHER_LINES = 42;
    if (aspect < Kit::WIDE_FROM) return Kit::At(Anchor::TopLeft, {Kit::MARGIN, -TALL_TOP}, {TALL_WIDTH, BANNER_HEIGHT});

    const float screen = Kit::ScreenSize(aspect).x;
    // The banner is centred unless that would reach under the cashier panel. From a screen width
    // of MIDDLE_WIDTH + 756 on, the first value wins, the width is full and the offset below comes
    // to 0.
    const float right = std::min((screen + MIDDLE_WIDTH) / 2, screen - CASHIER_WIDTH);
    // Stays positive as long as the screen is wider than 378 + 245 = 623.
    const float width = std::min(MIDDLE_WIDTH, right - JOYSTICK_END);
    // The offset runs from the screen's middle to the banner's. Were MIDDLE_WIDTH 460, a screen of
    // 1000 would give right = 622, width = 377 and an offset of 622 - 688.5 = -66.5, so the banner
    // spans exactly 245 to 622.
    return Kit::At(Anchor::Bottom, {right - (screen + width) / 2, Kit::MARGIN},
                   {width, BANNER_HEIGHT + (width < MIDDLE_WIDTH ? FURTHER_LINES : 0)});
}

Animator& Animate(Object& banner, Object& tick) {
    constexpr float DONE_SECONDS = 1.1F;
    // The poses below capture the rig by value, since they are still called after this function
    // has returned.
    const BannerRig rig{banner.Add<GroupFader>({.alpha = 0}), tick};
    const auto hidden = [rig](const Playhead&) { rig.Pose(0, 1, 0); };
    const auto pop = [rig](const Playhead& at) {
        // Fully opaque after a third of the state, 0.1 s. The lerp must be unclamped, because
        // OutBack passes 1 before settling and a clamp would cut off that bounce.
        rig.Pose(Clamp01(3 * at.progress), LerpUnclamped(0.7F, 1.0F, Eased(Ease::OutBack, at.progress)), 0);
    };
    // It only ever fades, so a banner that was hidden is not brought back to be ticked off.
    const auto done = [rig](const Playhead& at) {
        // The fade starts at progress 0.8, which is 0.88 s in, and is at 0.5 by 0.9. The tick's
        // easing reaches its end at a quarter of the state.
        rig.Pose(std::min(rig.fader->Alpha(), 5 * (1 - at.progress)), 1, Eased(Ease::OutBack, 4 * at.progress));
    };
    const Animator::Condition shown{OnboardingView::ANIM_KEY_BOOL_SHOW};
    const Animator::Condition notShown{OnboardingView::ANIM_KEY_BOOL_SHOW, 0};
    // "Shown" has no pose and keeps what "Pop" left, so "Pop" has to end at full alpha and scale.
    // "Done" is left only at its end, and its two exits test opposite values of the same flag:
    // back to "Hidden", or straight into another "Pop" if the banner is wanted again.
    return banner.Add<Animator>()
        .AddState("Hidden", {.pose = hidden})
        .AddState("Pop", {.length = 0.3F, .pose = pop})
        .AddState("Shown")
        .AddState("Done", {.length = DONE_SECONDS, .pose = done, .events = {{DONE_SECONDS, "AnimEvent_DoneEnd"}}})
        .AddTransition({.to = "Pop", .when = {{OnboardingView::ANIM_KEY_TRIGGER_POP}}})
        .AddTransition({.to = "Done", .when = {{OnboardingView::ANIM_KEY_TRIGGER_DONE}}})
        .AddTransition({.from = "Hidden", .to = "Pop", .when = {shown}})
        .AddTransition({.from = "Pop", .to = "Shown"})
        .AddTransition({.from = "Shown", .to = "Hidden", .when = {notShown}})
        .AddTransition({.from = "Done", .to = "Hidden", .when = {notShown}, .atEnd = true})
        .AddTransition({.from = "Done", .to = "Pop", .when = {shown}, .atEnd = true});
}

}

OnboardingView& AddTutorialBanner(Object& root) {
    Object& screen = AddScreen(root, "OnboardingView", BANNERS);
    // The layout for the screen's shape goes on a parent of its own, apart from the banner that
    // the animation scales.
    Object& place = Kit::ByShape(Kit::Group(Kit::SafeArea(screen), "Place"), BannerLayout);
    Object& banner = Kit::Sign(place, "Banner", RectLayout::Fill(), Palette::BRASS, 24);
    // Inset by 3 with a radius of 24 - 3 = 21, which keeps the brass border even round the
    // corners.
    Kit::Patch(banner, "Cloth", RectLayout::Fill(3), Palette::NAVY, 21);
    Object& bell =
        Kit::Picture(banner, "Seal", Kit::At(Anchor::Left, {12, 0}, Vec2(54)), Shapes::Circle(), Palette::CREAM)
            .GetObject();
    Kit::Icon(bell, "Icon", RectLayout::Fill(7), "Icons/Bell");
    // Reaches 1 beyond the seal on each side, so that at full size it covers the bell completely.
    Object& tick = Kit::Picture(bell, "Tick", RectLayout::Fill(-1), Shapes::Circle(), Palette::LEAF).GetObject();
    Kit::Icon(tick, "Icon", RectLayout::Fill(12), "Icons/Check");
    Label& message = Kit::Text(banner, "TMP_GuideMessage", Kit::Inset(76, 6, 10, 6), "",
                               {.size = 25, .color = Color::White(), .alignment = Alignment::Left});

    Animator& animator = Animate(banner, tick);
    auto& view = screen.Add<OnboardingView>(
        {.widgets = {.GO_Canvas = screen, .TMP_GuideMessage = message}, .animator = animator});
    // The animator sits on the banner and the view on the screen, so the event has to be connected
    // by hand. The name must match the one in the "Done" state.
    animator.On("AnimEvent_DoneEnd").Add(&view, &OnboardingView::AnimEvent_DoneEnd);
    return view;
}

CleaningView& AddCleaningBar(Object& root) {
    constexpr Vec2 SIZE{MIDDLE_WIDTH, BANNER_HEIGHT};
    constexpr Vec2 TRACK{366, 22};
    constexpr float RIM = 3;
    Object& screen = AddScreen(root, "CleaningView", BANNERS);
    Object& bar = PlaceUnderStatus(Kit::Sign(Kit::SafeArea(screen), "_view", {}, Kit::CARD), SIZE.y);
    Kit::Icon(bar, "Icon", Kit::At(Anchor::Left, {14, 0}, Vec2(56)), "Icons/Broom");
    // Two lines high, since the text ends in a line break.
    Label& state = Kit::Text(bar, "TMP_CleaningState", Kit::At(Anchor::TopLeft, {80, -8}, {TRACK.x, 64}), "",
                             {.size = 24, .alignment = Alignment::TopLeft});
    Image& track =
        Kit::Patch(bar, "IMG_TopBG", Kit::At(Anchor::BottomLeft, {80, 12}, TRACK), Kit::WELL.Shaded(0.9F), TRACK.y / 2);
    // Height 22 - 6 = 16 and radius 11 - 3 = 8 keep the ends round inside the track. It starts
    // with no width and is anchored at the left, so widening it extends it to the right.
    Image& fill = Kit::Patch(track.GetObject(), "IMG_ProcessFill",
                             Kit::At(Anchor::Left, {RIM, 0}, {0, TRACK.y - 2 * RIM}), Palette::LEAF, TRACK.y / 2 - RIM);
    // Hides only the bar; the screen object that carries CleaningView stays active.
    bar.SetActive(false);
    return screen.Add<CleaningView>({
        .widgets = {.IMG_TopBG = track, .IMG_ProcessFill = fill, .TMP_CleaningState = state},
        .view = bar,
        .barGap = RIM,
    });
}

}
