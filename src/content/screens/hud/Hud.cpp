/*
 * Builds the interface that stays on the screen, and holds the placement rules that its pieces and
 * the popups share. BuildHud makes one parent object, has the pieces built under it and keeps the
 * views they return in SceneParts. The placement helpers give Kit::ByShape a rule from aspect
 * ratio to layout, so that one object can stand in different places on wide and tall screens.
 */
#include "content/screens/hud/Hud.h"

#include "content/scenes/SceneParts.h"
#include "content/screens/hud/HudParts.h"
#include "interface/hud/CleaningView.h"
#include "interface/hud/ControlView.h"
#include "interface/hud/LobbyView.h"
#include "interface/hud/OnboardingView.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

namespace Orvanstead::Content {

Object& Hud::AddScreen(Object& root, std::string name, int order) {
    return Canvas::OnScreen(root.AddChild(std::move(name)), order).GetObject();
}

Object& Hud::PlaceAtTop(Object& object, float fromTop, const RectLayout& tall) {
    // On a narrower screen the middle lies under the frame-rate line.
    constexpr float CENTRED_FROM = 1.66F;
    // The rule copies `tall`, since callers pass a temporary. Both wide cases keep its height but
    // are MIDDLE_WIDTH wide; the narrower of them stands left of the button column, TILE + GAP =
    // 102 in from the margin.
    return Kit::ByShape(object, [fromTop, tall](float aspect) {
        const Vec2 size(MIDDLE_WIDTH, tall.sizeDelta.y);
        if (aspect >= CENTRED_FROM) return Kit::At(Anchor::Top, {0, -fromTop}, size);
        if (aspect >= Kit::WIDE_FROM) return Kit::At(Anchor::TopRight, {-Kit::MARGIN - TILE - GAP, -fromTop}, size);
        return tall;
    });
}

Object& Hud::PlaceAsStatus(Object& object) {
    return PlaceAtTop(object, Kit::MARGIN,
                      Kit::At(Anchor::TopRight, {-Kit::MARGIN, -BELOW_FRAME_RATE}, {MIDDLE_WIDTH, PILL_HEIGHT}));
}

Object& Hud::PlaceUnderStatus(Object& object, float height) {
    // On a tall screen this comes to 180 + 76 + 10 = 266 from the top.
    return PlaceAtTop(object, Kit::MARGIN + PILL_HEIGHT + GAP,
                      Kit::At(Anchor::TopLeft, {Kit::MARGIN, -TALL_TOP - BANNER_HEIGHT - GAP}, {MIDDLE_WIDTH, height}));
}

void Hud::KeepClearOfCounters(Object& body) {
    Kit::ByShape(body, [size = body.Get<RectTransform>()->SizeDelta()](float aspect) {
        // With 150 free on either side, clearing the counters takes 230 - 150 = 80 and there is
        // room for 140, so the body moves 80. With 100 free it needs 130 but moves 90, which keeps
        // GAP at the far edge. A body already clear, or with less than GAP to spare, stays
        // centred.
        const Vec2 margin = (Kit::ScreenSize(aspect) - size) / 2.0F;
        const Vec2 shift = glm::max(glm::min(COUNTERS - margin, margin - GAP), Vec2(0));
        return Kit::At(Anchor::Center, aspect >= 1 ? Vec2(shift.x, 0) : Vec2(0, -shift.y), size);
    });
}

AnimationPlayer& Hud::AddPulse(Object& object, float seconds) {
    constexpr float SWELL = 0.25F;
    const auto pose = [target = Ref<Object>(object)](const Playhead& at) {
        // Half a turn of the sine: scale 1 at the start, 1.25 midway and 1 again at the end, so
        // the object is left at its own size.
        target->SetLocalScale(Vec3(1 + SWELL * std::sin(PI * at.progress)));
    };
    return object.Add<AnimationPlayer>({.clip = {.length = seconds, .pose = pose}});
}

void BuildHud(Object& root, SceneParts& parts) {
    Object& hud = root.AddChild("Hud");
    hud.Add<EventSystem>();
    parts.main.controlView = Hud::AddControls(hud);
    parts.main.onboardingView = Hud::AddTutorialBanner(hud);
    parts.rooms.cleaningView = Hud::AddCleaningBar(hud);
    LobbyView& topBar = Hud::AddTopBar(hud);
    parts.main.lobbyView = topBar;
    parts.main.mainRect = topBar.GetObject().Get<RectTransform>();
    Hud::AddCounters(hud);
}

}
