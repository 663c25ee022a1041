/*
 * Builds the developer console in code: the panel, the tabs and the item cards as templates, and
 * the button that opens the panel as a live object. Each template builder fills the root it is
 * given, then adds one view component that holds references to the pieces just made. The item
 * builders share Card for the common heading and lay their own widgets in the controls area it
 * returns. RegisterCheatConsole ties the builders to the paths named by the view classes, while
 * BuildCheatOpener works on a scene object directly.
 */
#include "content/screens/CheatConsole.h"

#include "cheats/CheatView.h"
#include "cheats/panel/CheatGroupButton.h"
#include "cheats/panel/CheatItemViews.h"
#include "cheats/panel/CheatView.h"
#include "content/screens/PopupKit.h"
#include "content/screens/Shapes.h"
#include "platform/scene/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GroupFader.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/layout/GridLayout.h"
#include "platform/ui/layout/StackLayout.h"

namespace Orvanstead::Content {
namespace {

/// The opener lies under the popups, and the panel over the day summary.
constexpr int OPENER_ORDER = 50;
constexpr int PANEL_ORDER = 10500;

// Also the side of the square buttons, so 64 units both ways keeps them at the smallest touch
// target.
constexpr float LINE = Kit::SMALLEST_TARGET;
constexpr float GAP = 8;
// RunButton and BesideRunButton both measure by this, which keeps a field or slider clear of the
// button next to it.
constexpr float RUN_WIDTH = 110;
constexpr float FIELD_WIDTH = 150;

void Panel(Object& root) {
    constexpr float EDGE = 16;
    // Two rows of tabs with a gap between them: 2 * 64 + 8 = 136.
    constexpr float TABS = 2 * LINE + GAP;

    // The root is given a place and a scale as it is copied, and a canvas must keep its own.
    Object& canvas = Canvas::OnScreen(root.AddChild("Canvas"), PANEL_ORDER).GetObject();
    // Takes 700 of the 720 units on the screen's short side, leaving 10 at either edge where the
    // safe area cuts nothing off.
    Object& body = Kit::Group(Kit::SafeArea(canvas), "Body", Kit::At(Anchor::Center, {0, 0}, Vec2(700)));
    Kit::TitledPanel(body, "Cheats", "Icons/Settings");
    Object& tabs = Kit::Group(body, "_rtfGroup", Kit::Row(Kit::TITLE_BAND + GAP, TABS, EDGE));
    // The strip is 700 - 2 * 16 = 668 wide. Four cells and three gaps take 4 * 160 + 3 * 8 = 664,
    // so two rows have room for eight tabs; a wider cell would leave only three to a row.
    tabs.Add<GridLayout>({.cellSize = {160, LINE}, .spacing = Vec2(GAP)});
    // The top inset adds up what lies above the list: the title band, a gap, the 136 of the tabs
    // and another gap. It has to follow any change to the tab strip.
    const auto items =
        Kit::ScrollingList(body, Kit::Inset(EDGE, EDGE, EDGE, Kit::TITLE_BAND + TABS + 2 * GAP)).Content();
    // Heights come from the cards themselves, because a description's text decides how tall its
    // card is.
    items->GetObject().Add<VerticalLayout>({.spacing = GAP,
                                            .padding = {GAP, 2 * GAP, GAP, GAP},
                                            .childWidth = ChildSize::Fill,
                                            .childHeight = ChildSize::Preferred});

    // The view sits on the root, but the fader goes on the canvas beneath it, which is the parent
    // of everything visible here.
    root.Add<Quillfern::CheatView>({
        .panelGroup = canvas.Add<GroupFader>(),
        .rtfGroup = tabs.Get<RectTransform>(),
        .rtfItem = items,
        .btnClose = Kit::CloseButton(body, "_btnClose"),
    });
}

// The root gets no size here; the key and all that lies on it stretch to whatever rectangle the
// tab is given.
void Tab(Object& root) {
    RectTransform::Place(root, {});
    const auto key = Kit::PushButton(root, "_groupBtn", RectLayout::Fill(), {});
    // The inner patch is 4 units smaller on every side, so the key shows around it as a rim. It is
    // made before the text, since later children are drawn over earlier ones.
    root.Add<CheatGroupButton>({
        .imgBg = key.key,
        .imgInner = Kit::Patch(key.face, "_imgInner", RectLayout::Fill(4), {}),
        .textName = Kit::Text(key.face, "_textName", RectLayout::Fill(4), "",
                              {.size = Kit::SMALLEST_TEXT, .color = Color::White(), .effect = Kit::OVER_SCENE}),
        .groupBtn = key.button,
    });
}

// What each item builder starts from: the heading is passed on to the item's view unchanged, and
// the item's own widgets go under the controls.
struct ItemCard {
    CheatItemView::Heading heading;
    /// The right end of the caption's line.
    Object& controls;
};

// Stacks a caption line above a description. The caption gives way to the controls: with a width
// of 110 it ends 118 units before the line's right end, and it starts 72 from the left, past the
// info button.
ItemCard Card(Object& root, float controlsWidth) {
    RectTransform::Place(root, {});
    root.Add<Image>({.sprite = Shapes::Rounded(), .color = Kit::CARD, .borderScale = 0.7F});
    root.Add<VerticalLayout>({.spacing = GAP, .padding = Padding::All(GAP), .childWidth = ChildSize::Fill});
    // The zero width is a placeholder, as the card's layout stretches its children; the height of
    // 64 is meant.
    Object& line = Kit::Group(root, "Line", Kit::At(Anchor::Top, {0, 0}, {0, LINE}));
    Object& caption = Kit::Group(line, "_btnDescription", Kit::Inset(LINE + GAP, 0, controlsWidth + GAP, 0));
    Object& description = Kit::Group(root, "_objDescription", Kit::At(Anchor::Top, {0, 0}, {0, 0}));
    // Lets the description grow with its text, since the size given above is zero.
    description.Add<LayoutElement>({.height = ChildSize::Preferred});

    // The caption itself is a button as well as the question mark beside it. A pressed scale of 1
    // keeps the caption from shrinking under the finger.
    const CheatItemView::Heading heading{
        .textName = Kit::Text(caption, "_textName", RectLayout::Fill(), "", {.size = 24, .alignment = Alignment::Left}),
        .objDescription = description,
        .textDescription = description.Add<Label>({.fontSize = 22, .color = Kit::MUTED, .alignment = Alignment::Left}),
        .btnDescription = caption.Add<Button>({.pressedScale = 1}),
        .buttonInfo = Kit::PushButton(line, "_buttonInfo", Kit::At(Anchor::Left, {0, 0}, Vec2(LINE)), {.text = "?"}),
    };
    return {heading, Kit::Group(line, "Controls", Kit::At(Anchor::Right, {0, 0}, {controlsWidth, LINE}))};
}

// Holds to the right end, so it fills the controls of a plain button item and leaves room on the
// left in wider ones.
Ref<Button> RunButton(const ItemCard& card) {
    return Kit::PushButton(card.controls, "_buttonExecute", Kit::At(Anchor::Right, {0, 0}, {RUN_WIDTH, LINE}),
                           {.color = Kit::BUY, .text = "Run"});
}

// Leaves what the Run button and a gap don't need: of the input item's 268 units 150 remain, and
// of the slider item's 343 there are 225.
RectLayout BesideRunButton() { return Kit::Inset(0, 0, RUN_WIDTH + GAP, 0); }

void ButtonItem(Object& root) {
    const ItemCard card = Card(root, RUN_WIDTH);
    root.Add<CheatItemButton>({.heading = card.heading, .buttonExecute = RunButton(card)});
}

void CheckBoxItem(Object& root) {
    const ItemCard card = Card(root, LINE);
    // The look names an icon, so `box.icon` is set and can be dereferenced below.
    const auto box = Kit::PushButton(card.controls, "_buttonExecute", RectLayout::Fill(), {.icon = "Icons/Check"});
    root.Add<CheatItemCheckBox>({.heading = card.heading, .buttonExecute = box, .iconCheck = box.icon->GetObject()});
}

void InputFieldItem(Object& root) {
    const ItemCard card = Card(root, FIELD_WIDTH + GAP + RUN_WIDTH);
    Object& field = Kit::Patch(card.controls, "_inputField", BesideRunButton(), Kit::WELL).GetObject();
    const RectLayout inside = Kit::Inset(12, 0, 12, 0);
    // Shares its inset with the entry's text, so the hint stands exactly where typing will appear.
    Label& placeholder =
        Kit::Text(field, "_placeholder", inside, "", {.color = Kit::MUTED, .alignment = Alignment::Left});
    // Markup characters in a hint are shown as they are instead of being read as formatting.
    placeholder.SetRichText(false);
    root.Add<CheatItemInputField>({
        .heading = card.heading,
        .inputField =
            field.Add<InputField>({.label = Kit::Text(field, "Entry", inside, ""), .placeholder = placeholder}),
        .placeholder = placeholder,
        .buttonExecute = RunButton(card),
    });
}

void SliderItem(Object& root) {
    const ItemCard card = Card(root, 1.5F * FIELD_WIDTH + GAP + RUN_WIDTH);
    Object& slider = Kit::Group(card.controls, "_slider", BesideRunButton());
    // Insets of 24 leave a track 16 high, which a radius of 8 rounds fully at the ends. The 20 at
    // either side is half the handle's width, so the handle stays within the slider even at its
    // extremes.
    Object& track = Kit::Patch(slider, "Track", Kit::Inset(20, 24, 20, 24), Kit::WELL, 8).GetObject();
    const Image& fill = Kit::Patch(track, "Fill", RectLayout::Fill(), Kit::NEUTRAL, 8);
    const Image& handle = Kit::Picture(track, "Handle", {.sizeDelta = Vec2(40)}, Shapes::Circle(), Palette::BRASS);
    root.Add<CheatItemSlider>({
        .heading = card.heading,
        .buttonExecute = RunButton(card),
        .slider = slider.Add<Slider>({.fill = fill.RectTransform(), .handle = handle.RectTransform()}),
    });
}

void LabelItem(Object& root) {
    // Reserves as much as an input item does, though there is no Run button, so the value has 260
    // units after its right gap.
    const ItemCard card = Card(root, FIELD_WIDTH + GAP + RUN_WIDTH);
    root.Add<CheatItemLabel>({
        .heading = card.heading,
        .label = Kit::Text(card.controls, "_label", Kit::Inset(0, 0, GAP, 0), "",
                           {.color = Palette::TEAL, .alignment = Alignment::Right}),
    });
}

}

// Each path must go with the builder that adds the component of the same class.
void RegisterCheatConsole() {
    Templates::Register(Quillfern::CheatView::TEMPLATE_PATH, Panel);
    Templates::Register(CheatGroupButton::TEMPLATE_PATH, Tab);
    Templates::Register(CheatItemButton::TEMPLATE_PATH, ButtonItem);
    Templates::Register(CheatItemCheckBox::TEMPLATE_PATH, CheckBoxItem);
    Templates::Register(CheatItemInputField::TEMPLATE_PATH, InputFieldItem);
    Templates::Register(CheatItemSlider::TEMPLATE_PATH, SliderItem);
    Templates::Register(CheatItemLabel::TEMPLATE_PATH, LabelItem);
}

void BuildCheatOpener(Object& root) {
    Object& canvas = Canvas::OnScreen(root.AddChild("CheatOpener"), OPENER_ORDER).GetObject();
    const Ref<Button> button =
        Kit::PushButton(Kit::SafeArea(canvas), "BTN_CheatOn", Kit::At(Anchor::Left, {Kit::MARGIN, 110}, {80, LINE}),
                        {.color = Palette::NAVY, .text = "DEV", .textSize = 24});
    // This CheatView is the one from the outer namespace, a different class from the one that
    // Panel adds.
    auto& view = canvas.Add<Orvanstead::CheatView>({.BTN_CheatOn = button});
    // The listener keeps the view by reference; the view sits on the canvas that also holds the
    // button. Init comes last, when the button is both assigned and connected.
    button->OnClick.Add(&view, [&view, button] { view.OnButtonEvent(button); });
    view.Init();
}

}
