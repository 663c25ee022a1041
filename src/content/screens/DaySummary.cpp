/*
 * Builds the popup that sums up a day: a titled panel, five rows of figures, a highlighted balance
 * and a confirm button. The helpers create the rows and return only the labels that will take
 * numbers, which DaySummary hands to the popup's behaviour. The button's beckoning runs on the
 * animator that also makes the popup appear, so that animator has to exist before the button is
 * added.
 */
#include "content/screens/DaySummary.h"

#include "content/screens/PopupKit.h"
#include "interface/popups/daysummary/PopupBehaviour_DaySummary.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Template.h"

namespace Orvanstead::Content {
namespace {

using Kit::At;

constexpr float RIM = 24;
// From one row's top to the next; a row is 6 units shorter, which makes the gap.
constexpr float LINE_PITCH = 66;
constexpr Color GAIN = Palette::LEAF.Shaded(0.7F);
constexpr Color LOSS = Palette::ALARM.Shaded(0.9F);

// `name` goes to the figure's label, while `caption` is both the text shown and the name of the
// row.
struct Line {
    const char* name;
    const char* caption;
    const char* icon;
    Color ink;
};

// Everything scales with `size`: at 28 the icon is 42 wide and ends at 56, and the caption starts
// at 68. The figure is left empty and returned.
Label& AddFigure(Object& row, const Line& line, float size, Color captionInk) {
    Kit::Icon(row, "Icon", At(Anchor::Left, {14, 0}, Vec2(1.5F * size)), line.icon);
    Kit::Text(row, "Caption", At(Anchor::Left, {26 + 1.5F * size, 0}, {190, 50}), line.caption,
              {size, captionInk, Alignment::Left});
    return Kit::Text(row, line.name, At(Anchor::Right, {-18, 0}, {240, 54}), "",
                     {size + 4, line.ink, Alignment::Right});
}

// `index` is the row's place from the top, not the order of the calls.
Label& AddLine(Object& panel, int index, const Line& line) {
    const float top = Kit::TITLE_BAND + 18 + static_cast<float>(index) * LINE_PITCH;
    Object& row = Kit::Patch(panel, line.caption, Kit::Row(top, LINE_PITCH - 6, RIM), Kit::CARD).GetObject();
    return AddFigure(row, line, Kit::BODY_TEXT, Palette::NAVY);
}

Label& AddBalance(Object& panel) {
    // Ends at 448 + 88 = 536 from the top. The confirm button's top is at 664 - 108 = 556, so 20
    // units stay between them.
    Object& row = Kit::Patch(panel, "Balance", Kit::Row(448, 88, RIM), Palette::NAVY, 20).GetObject();
    return AddFigure(row, {"TMP_Balance", "Balance", "Icons/Coin", Color::White()}, 38, Color::White());
}

/// The button works from the start, and begins to beckon once the balance has been counted.
Button& AddConfirm(Object& panel, Animator& animator) {
    // The pivot is in the middle, so the button swells evenly to all sides.
    const RectLayout place{Anchor::Bottom, Anchor::Bottom, Anchor::Center, {0, RIM + 42}, {256, 84}};
    Button& button = Kit::PushButton(panel, "BTN_Confirm", place,
                                     {.color = Kit::BUY, .text = "Next day", .icon = "Icons/Sun", .textSize = 36})
                         .button;
    const auto swell = [key = Ref<Object>(button.GetObject())](float amount) {
        key->SetLocalScale(Vec3(1 + 0.06F * amount));
    };
    // The first state holds the scale at 1. In the second, half a sine wave takes it to 1.06 and
    // back within 0.9 seconds, so the loop closes without a jump.
    animator.AddState("Counting", {.pose = [swell](const Playhead&) { swell(0); }})
        .AddState(
            "Beckoning",
            {.length = 0.9F, .loop = true, .pose = [swell](const Playhead& at) { swell(std::sin(PI * at.progress)); }})
        .AddTransition(
            {.from = "Counting", .to = "Beckoning", .when = {{PopupBehaviour_DaySummary::ANIM_KEY_CONFIRM}}});
    return button;
}

void DaySummary(Object& root) {
    const auto popup = Kit::Popup(root, {.layout = At(Anchor::Center, {0, 0}, {560, 664})});
    Object& panel = popup.body;
    Label& title = Kit::TitledPanel(panel, "", "Icons/Moon");
    title.GetObject().SetName("TMP_Title");
    const AppearAnim_Animator appearAnim = Kit::PopIn(popup);
    // Initializers must follow the order in which the fields are declared, so spending is built
    // before revenue; the indices still put revenue above it.
    root.Add<PopupBehaviour_DaySummary>({
        .frame = popup.frame,
        .appearAnim = appearAnim,
        .TMP_Title = title,
        .TMP_TotalCustomer = AddLine(panel, 0, {"TMP_TotalCustomer", "Guests", "Icons/Guest", Palette::NAVY}),
        .TMP_TotalSpending = AddLine(panel, 2, {"TMP_TotalSpending", "Spending", "Icons/Shop", LOSS}),
        .TMP_TotalRevenue = AddLine(panel, 1, {"TMP_TotalRevenue", "Revenue", "Icons/Cash", GAIN}),
        .TMP_Tax = AddLine(panel, 3, {"TMP_Tax", "Tax", "Icons/Receipt", LOSS}),
        .TMP_CleanBonus = AddLine(panel, 4, {"TMP_CleanBonus", "Clean bonus", "Icons/Sparkle", GAIN}),
        .TMP_Balance = AddBalance(panel),
        .BTN_Confirm = AddConfirm(panel, *appearAnim.Anim()),
        .colors = {Palette::LEAF.Shaded(1.25F), Palette::CORAL},
    });
}

}

void RegisterDaySummary() { Templates::Register("UI/Popups/PopupDaySummary", DaySummary); }

}
