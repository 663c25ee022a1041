/*
 * Builds the touch controls: a camera drag area, a joystick, a mark at the screen's centre and the
 * action button. AddControls creates them in that order, from back to front, and collects what
 * ControlView needs in one setup, which is moved into the component at the end. Joystick and
 * camera area are both transparent touch areas with their own handlers, while the action button
 * starts in its dim state with its lit parts and progress ring switched off.
 */
#include "content/screens/Shapes.h"
#include "content/screens/hud/HudParts.h"
#include "interface/hud/ControlView.h"
#include "platform/ui/GroupFader.h"
#include "platform/ui/KeyStick.h"
#include "player/CameraDragPanel.h"
#include "player/joystick/PanelJoypad.h"

namespace Orvanstead::Content::Hud {
namespace {

/// From the bottom corners to the middle of the joystick and of the action button.
constexpr float THUMB_REST = 140;
// The joystick's limit radius. A knob of radius 42 moved this far reaches 112 from the centre, 17
// past the rim of the base at 95.
constexpr float STICK_TRAVEL = 70;

RectLayout Round(Vec2 anchor, Vec2 centre, float diameter) {
    // The pivot is the middle, so `centre` places the circle's centre even when the anchor is a
    // corner. Both anchors are the same point, which keeps the diameter fixed on any screen.
    return {anchor, anchor, Anchor::Center, centre, Vec2(diameter)};
}

Image& Disc(Object& parent, std::string name, float diameter, Color color, float y = 0) {
    return Kit::Picture(parent, std::move(name), Round(Anchor::Center, {0, y}, diameter), Shapes::Circle(), color);
}

/// Takes drags, yet is not on the layer "UI", so that a tap on it reaches the hotel.
Object& TouchArea(Object& screen, std::string name, const RectLayout& layout) {
    Object& area = Kit::Group(screen, std::move(name), layout);
    area.SetLayer(Layer::Default);
    // Draws nothing; it gives the area a graphic that touches can hit.
    area.Add<Image>({.color = Color::Clear()});
    return area;
}

void DressStickBase(Object& base) {
    Kit::Picture(base, "Ground", RectLayout::Fill(), Shapes::Circle(), Palette::NAVY.WithAlpha(0.3F));
    Kit::Picture(base, "Rim", RectLayout::Fill(), Shapes::Compass(), Color::White().WithAlpha(0.75F));
}

PanelJoypad& AddJoystick(Object& screen) {
    // Covers the left 40% and lower 45% of the screen, far more than the visible stick.
    Object& area = TouchArea(screen, "_joyPad", RectLayout::Between(Anchor::BottomLeft, {0.4F, 0.45F}));
    const RectLayout rest = Round(Anchor::BottomLeft, Vec2(THUMB_REST), 190);
    // Has the same layout as the frame below but no picture, and serves as the resting place for
    // both KeyStick and PanelJoypad.
    RectTransform& defaultRoot = RectTransform::AddChild(area, "_defaultRoot", rest);
    RectTransform& base = RectTransform::AddChild(area, "_frame", rest);
    DressStickBase(base.GetObject());
    // A child of the frame, so it moves along with it and its own position is the offset from the
    // centre.
    RectTransform& knob = RectTransform::AddChild(base.GetObject(), "_pad", Round(Anchor::Center, {0, 0}, 84));
    // Sits 5 lower than the equally large top, so only a crescent shows and gives the knob its
    // thickness.
    Disc(knob.GetObject(), "Lip", 84, Kit::WELL.Shaded(0.8F), -5);
    Disc(knob.GetObject(), "Top", 84, Palette::CREAM);
    Disc(knob.GetObject(), "Dimple", 52, Kit::WELL);

    // The reach of 80 lies 10 beyond the joypad's limit radius.
    area.Add<KeyStick>({.rest = defaultRoot, .reach = STICK_TRAVEL + 10});
    return area.Add<PanelJoypad>({
        .visibleType = PanelJoypad::JoypadVisibleType::Visible_Always,
        .conditionRadius = 10,
        .limitRadius = STICK_TRAVEL,
        .group = area.Add<GroupFader>(),
        .viewport = area.Get<RectTransform>(),
        .defaultRoot = defaultRoot,
        .frame = base,
        .pad = knob,
    });
}

void AddCentreMark(Object& screen) {
    Object& mark = Kit::Group(screen, "CentreMark");
    Disc(mark, "Edge", 14, Palette::NAVY.WithAlpha(0.6F));
    Disc(mark, "Dot", 9, Color::White());
}

/// Dim while there is nothing to do, and lit in teal and brass when there is.
void AddActionButton(Object& screen, ControlView::Setup& view) {
    constexpr float SIZE = 150;
    // Mirrors the joystick: its centre is as far from the right and bottom edges as the stick's is
    // from the left and bottom.
    Object& button = Kit::Group(screen, "BTN_Interaction", Round(Anchor::BottomRight, {-THUMB_REST, THUMB_REST}, SIZE));
    button.Add<Image>({.sprite = Shapes::Circle(), .color = Palette::NAVY.WithAlpha(0.35F)});
    Kit::Picture(button, "Rim", RectLayout::Fill(), Shapes::ThinRing(), Color::White().WithAlpha(0.75F));
    view.BTN_Interaction = button.Add<Button>();

    Object& lit = Kit::Group(button, "GO_Available");
    // At 152 across, the lit discs cover the dim button and its thin rim, so those need not be
    // switched off.
    Disc(lit, "Lip", SIZE + 2, Palette::BRASS.Shaded(0.7F), -6);
    Disc(lit, "Rim", SIZE + 2, Palette::BRASS);
    Disc(lit, "Face", SIZE - 14, Palette::TEAL);
    lit.SetActive(false);
    view.GO_Available = lit;

    // The icons come after the lit group and outside it, so they are drawn over it and stay
    // visible when it is off. The hand is the one shown at first.
    view.GO_GetSet = Kit::Icon(button, "GO_GetSet", RectLayout::Fill(34), "Icons/Hand").GetObject();
    view.GO_Drop = Kit::Icon(button, "GO_Drop", RectLayout::Fill(40), "Icons/Drop").GetObject();
    view.GO_Drop->SetActive(false);

    // Wide enough to be seen around a thumb.
    Object& progress = Kit::Group(button, "IMG_Holdable", RectLayout::Fill(-24));
    // 24 wider on each side, the ring measures 198 across. It is no raycast target, so it does not
    // enlarge the area that takes taps.
    view.IMG_Holdable = progress.Add<Image>(
        {.sprite = Shapes::Ring(), .color = Palette::LEAF, .fill = Image::Fill::Radial, .raycastTarget = false});
    // A child of the ring, so the faint full circle appears and disappears together with it.
    Kit::Picture(progress, "Track", RectLayout::Fill(), Shapes::Ring(), Color::White().WithAlpha(0.25F));
    progress.SetActive(false);
}

}

ControlView& AddControls(Object& root) {
    Object& screen = AddScreen(root, "ControlView", CONTROLS);
    ControlView::Setup view;
    // Spans the whole screen and must come first: the joystick and the button are added later, lie
    // in front of it and get the touches in their places.
    view.cameraDragPanel = TouchArea(screen, "_cameraDragPanel", RectLayout::Fill()).Add<CameraDragPanel>();
    view.joyPad = AddJoystick(screen);
    AddCentreMark(screen);
    AddActionButton(screen, view);
    return screen.Add<ControlView>(std::move(view));
}

}
