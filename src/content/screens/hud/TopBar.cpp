/*
 * Builds the status bar with day, time and level, and the column of buttons at the right edge. The
 * helpers create the widgets and record them in one LobbyView::Setup, which AddTopBar passes to
 * the LobbyView component once it is filled. Labels begin empty or at a placeholder, and two of
 * the buttons begin hidden, so the content and state seen in play come from outside these helpers.
 */
#include "content/screens/Shapes.h"
#include "content/screens/hud/HudParts.h"
#include "interface/hud/LobbyView.h"
#include "platform/ui/layout/StackLayout.h"

namespace Orvanstead::Content::Hud {
namespace {

/// An icon `x` from the bar's left end, and its label beside it.
Label& Reading(Object& bar, std::string name, std::string_view icon, float x, float width) {
    // The icon is 38 wide and the label begins at x + 43, which leaves 5 between them.
    Kit::Icon(bar, "Icon", Kit::At(Anchor::Left, {x, 0}, Vec2(38)), icon);
    return Kit::Text(bar, std::move(name), Kit::At(Anchor::Left, {x + 43, 0}, {width, 36}), "",
                     {.size = 26, .alignment = Alignment::Left});
}

void AddLevel(Object& bar, LobbyWidgets& widgets) {
    constexpr Vec2 TRACK{118, 12};
    // The left edge of both the level's text and its track. The star begins 44 before it and is 40
    // wide, so it ends 4 short of them.
    constexpr float LEFT = 328;
    Kit::Icon(bar, "Icon", Kit::At(Anchor::Left, {LEFT - 44, 1}, Vec2(40)), "Icons/Star");
    widgets.TMP_Level = Kit::Text(bar, "TMP_Level", Kit::At(Anchor::Left, {LEFT, 8}, {TRACK.x, 28}), "", {.size = 22});
    Image& track =
        Kit::Patch(bar, "Track", Kit::At(Anchor::Left, {LEFT, -13}, TRACK), Kit::WELL.Shaded(0.9F), TRACK.y / 2);
    // The fill is a child of the track and starts at the track's full size, so the two line up at
    // the left end.
    widgets.IMG_EXPFill =
        Kit::Patch(track.GetObject(), "IMG_EXPFill", Kit::At(Anchor::Left, {0, 0}, TRACK), Palette::TEAL, TRACK.y / 2);
}

void AddStatus(Object& screen, LobbyWidgets& widgets) {
    Object& bar = PlaceAsStatus(Kit::Sign(screen, "Status", {}, Kit::CARD));
    // The bar is 470 wide and its parts are placed by hand, so widening one means moving those
    // after it. The day's label runs from 55 to 138, before the divider at 144; the time's runs
    // from 194 to 274, before the divider at 277; the level's track ends at 446.
    widgets.TMP_GameDay = Reading(bar, "TMP_GameDay", "Icons/Sun", 12, 83);
    widgets.TMP_GameMinute = Reading(bar, "TMP_GameMinute", "Icons/Clock", 151, 80);
    for (const float x : {144.F, 277.F})
        Kit::Patch(bar, "Divider", Kit::At(Anchor::Left, {x, 0}, {2, 32}), Kit::WELL, 1);
    AddLevel(bar, widgets);
}

/// A square button with a picture over its caption.
Kit::ButtonParts Tile(Object& column, std::string name, Color color, std::string_view icon, std::string caption) {
    // The parts are returned whole, because a caller may need the face to put more on it, as
    // AddTrashBadge does.
    const auto tile =
        Kit::PushButton(column, std::move(name), Kit::At(Anchor::Top, {0, 0}, {TILE, TILE + 6}), {.color = color});
    Kit::Icon(tile.face, "Icon", Kit::At(Anchor::Top, {0, -7}, Vec2(56)), icon);
    // Navy text on the pale card colour, white on any other.
    Kit::Text(tile.face, "Text", Kit::At(Anchor::Bottom, {0, 3}, {TILE - 4, 26}), std::move(caption),
              {.size = Kit::SMALLEST_TEXT, .color = color == Kit::CARD ? Palette::NAVY : Color::White()});
    return tile;
}

/// The count of the lobby's trash, on the corner of its button.
void AddTrashBadge(Object& face, LobbyView::Setup& view) {
    // The badge is held by its centre, 4 right of and 8 below the face's top left corner. With a
    // radius of 19 it therefore sticks out 15 to the left and 11 above.
    const RectLayout corner{Anchor::TopLeft, Anchor::TopLeft, Anchor::Center, {4, -8}, Vec2(38)};
    Object& badge = Kit::Picture(face, "Badge", corner, Shapes::Circle(), Palette::NAVY).GetObject();
    view.widgets.TMP_LeftHotelTrashCnt =
        Kit::Text(badge, "TMP_LeftHotelTrashCnt", RectLayout::Fill(), "0", {.size = 22, .color = Color::White()});
    view.anim_Cleanliness = AddPulse(badge, 0.3F);
}

void AddButtons(Object& screen, LobbyView::Setup& view) {
    constexpr Vec2 SIZE{TILE, 400};
    // In the second layout the column starts 48 + 56 + 10 = 114 below the top, under the status
    // bar, which PlaceAsStatus puts in the same corner on a tall screen.
    Object& column =
        Kit::ByShape(Kit::Group(screen, "Buttons"), Kit::At(Anchor::TopRight, Vec2(-Kit::MARGIN), SIZE),
                     Kit::At(Anchor::TopRight, {-Kit::MARGIN, -BELOW_FRAME_RATE - PILL_HEIGHT - GAP}, SIZE));
    // The buttons are all made at {0, 0}; this layout is what spreads them down the column.
    column.Add<VerticalLayout>({.spacing = GAP, .alignment = Alignment::Top});
    LobbyWidgets& widgets = view.widgets;
    widgets.BTN_Setting =
        Kit::PushButton(column, "BTN_Setting", Kit::At(Anchor::Top, {0, 0}, {TILE, Kit::SMALLEST_TARGET}),
                        {.color = Kit::CARD, .icon = "Icons/Settings", .ink = Palette::NAVY});
    widgets.BTN_Shop = Tile(column, "BTN_Shop", Kit::BUY, "Icons/Shop", "Shop");
    const auto cleanliness = Tile(column, "BTN_Cleanliness", Kit::CARD, "Icons/Trash", "Trash");
    widgets.BTN_Cleanliness = cleanliness;
    // Needs the tile's face, so it has to come after the tile is made.
    AddTrashBadge(cleanliness.face, view);
    widgets.BTN_EndDay = Tile(column, "BTN_EndDay", Kit::CLOSE, "Icons/Moon", "End day");
    SetShown(widgets.BTN_Cleanliness, false);
    SetShown(widgets.BTN_EndDay, false);
}

}

LobbyView& AddTopBar(Object& root) {
    Object& screen = AddScreen(root, "LobbyView", TOP_BAR);
    LobbyView::Setup view;
    Object& area = Kit::SafeArea(screen);
    AddStatus(area, view.widgets);
    AddButtons(area, view);
    // The component goes on the canvas object itself, not on the safe area inside it, so BuildHud
    // gets the rectangle of the whole screen from it. `view` is moved from here and must be
    // complete by now.
    return screen.Add<LobbyView>(std::move(view));
}

}
