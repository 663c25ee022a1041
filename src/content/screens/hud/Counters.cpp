#include "content/screens/hud/HudParts.h"
#include "interface/currency/CurrencyEffector.h"
#include "interface/currency/CurrencyParticle.h"
#include "interface/currency/EnergyHUD.h"
#include "interface/currency/MoneyHUD.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GroupFader.h"

namespace Orvanstead::Content::Hud {
namespace {

constexpr float ICON_SIZE = 48;
constexpr int MOST_ICONS = 14;

void FlyingIcon(Object& root) {
    root.Add<CurrencyParticle>({
        .rectTransform = RectTransform::Place(root, Kit::At(Anchor::Center, {0, 0}, Vec2(ICON_SIZE))),
        .icon = root.Add<Image>({.raycastTarget = false}),
        .group = root.Add<GroupFader>(),
    });
}

/// Where the icons come from. Those of a new day's energy come from the day's label in the status bar: they burst out
/// below the bar, and grow in only once they are clear of the point, so that they never hide the day or the clock.
enum class Source { ANYWHERE, LABEL };

/// The spread marker's middle is where the icons burst, and its top stands at the point that it is given: for a new
/// day's energy, that far below the day, which is under the new day's notice on a wide screen and above it on a tall
/// one.
RectTransform& AddSpreadPoint(Object& flight, Source source) {
    const auto below = [](float distance) {
        return RectLayout{Anchor::Center, Anchor::Center, Anchor::Top, {0, 0}, {0, 2 * distance}};
    };
    Object& marker = RectTransform::AddChild(flight, "SpreadPoint", below(0)).GetObject();
    if (source == Source::LABEL) Kit::ByShape(marker, below(190), below(120));
    return *marker.Get<RectTransform>();
}

CurrencyEffector& AddFlyIn(Object& screen, Source source) {
    const bool isFromLabel = source == Source::LABEL;
    Object& flight = Kit::Group(screen, "FlyIn");
    return flight.Add<CurrencyEffector>({
        .particleCount = 0,
        .autoGenerateCount = MOST_ICONS,
        .particleOrigin = {"FlyingIcon", FlyingIcon},
        .spread_MinDistance = isFromLabel ? 40.0F : 30.0F,
        .spread_MaxDistance = isFromLabel ? 80.0F : 130.0F,
        .spread_StartScale = isFromLabel ? 0.0F : 0.4F,
        .spread_EndScale = 1.1F,
        .spread_MoveCurve = Curve::EaseOut(),
        .spread_ScaleCurve = isFromLabel ? Curve({{0, 0}, {0.4F, 0}, {1, 1, 2, 0}}) : Curve::EaseOut(),
        .spread_CenterPoint = AddSpreadPoint(flight, source),
        .absorb_MinTimeLength = 0.4F,
        // Downward, since the counters hang under the top edge.
        .absorb_Arc = -0.16F,
        .absorb_MoveCurve = Curve::EaseIn(),
        .absorb_CenterPoint = RectTransform::AddChild(flight, "AbsorbPoint", Kit::At(Anchor::Center, {0, 0}, {0, 0})),
    });
}

/// In the top left corner, where neither a centred popup nor the cashier panel reaches.
template <class Counter>
void AddCounter(Object& root, std::string name, int row, float width, std::string_view iconPath, Source source) {
    Object& screen = AddScreen(root, std::move(name), Counter::LOCKED_CANVAS_ORDER);
    const float top = BELOW_FRAME_RATE + static_cast<float>(row) * (PILL_HEIGHT + GAP);
    Object& pill = Kit::Sign(Kit::SafeArea(screen), "Pill",
                             Kit::At(Anchor::TopLeft, {Kit::MARGIN, -top}, {width, PILL_HEIGHT}), Kit::CARD);
    RectTransform& pivot = RectTransform::AddChild(
        pill, "IconPivot", {Anchor::Left, Anchor::Left, Anchor::Center, {PILL_HEIGHT / 2 + 1, 0}, Vec2(ICON_SIZE)});
    Image& icon = Kit::Icon(pivot.GetObject(), "Icon", RectLayout::Fill(), iconPath);
    Label& value =
        Kit::Text(pill, "ValueTMP", Kit::Inset(PILL_HEIGHT, 10, 18, 10), "", {.alignment = Alignment::Right});
    screen.Add<Counter>({
        .counter = {.maxFxMaxCountPerObtain = MOST_ICONS,
                    .fx = AddFlyIn(screen, source),
                    .icon = icon,
                    .iconAnim = AddPulse(pivot.GetObject(), 0.12F),
                    .valueTMP = value},
        .canvas = screen.Get<Canvas>(),
        .rtfIconPivot = pivot,
    });
}

}

void AddCounters(Object& root) {
    // Money last, so that its coins fly in front of the other counter.
    AddCounter<EnergyHUD>(root, "EnergyHUD", 1, 140, "Icons/Energy", Source::LABEL);
    AddCounter<MoneyHUD>(root, "MoneyHUD", 0, 200, "Icons/Coin", Source::ANYWHERE);
}

}
