/*
 * Builds the check-in panel, where a party's size and stay stand above a scrolling list of rooms.
 * RoomList lays out the panel and passes RoomRow along as the recipe for a row. RoomRow stacks one
 * cover for each state a room can be in, dressed from RoomLooks, and gives the Unit_RoomNumber
 * component references to the covers and labels. The labels that depend on a room or a party start
 * empty here.
 */
#include "content/screens/PopupKit.h"
#include "content/screens/Shapes.h"
#include "content/screens/desk/CashierPanels.h"
#include "content/screens/desk/RoomLooks.h"
#include "interface/popups/cashier/CashierCounter_RoomNumber.h"
#include "interface/popups/cashier/Unit_RoomNumber.h"
#include "platform/ui/GroupFader.h"

namespace Orvanstead::Content::CashierPanels {
namespace {

using Kit::At;

// Sizes both the row and the cells of the scrolling grid, which have to agree.
constexpr Vec2 ROW_SIZE{308, 92};
constexpr float DETAIL_WIDTH = 140;
// Clears the state icon, which ends at 10 + 50 = 60. Caption and room number share it as their
// left offset.
constexpr float NUMBER_LEFT = 64;
constexpr Color WHITE = Color::White();

Image& AddState(Object& parent, std::string name, const RoomLooks::Look& look) {
    Image& cover = Kit::KeyCover(parent, std::move(name), look.color);
    Object& face = Kit::Face(cover.GetObject());
    Kit::Icon(face, "Icon", At(Anchor::Left, {10, 0}, Vec2(50)), look.icon);
    Kit::Text(face, "Caption", At(Anchor::BottomLeft, {NUMBER_LEFT, 8}, {94, 26}), look.caption,
              {Kit::SMALLEST_TEXT, WHITE, Alignment::Left});
    return cover;
}

/// A dark plate on the row's right, `above` its middle.
Label& AddDetail(Image& state, std::string name, std::string_view icon, float above = 0) {
    // On a cover and face as wide as the row, the plate starts at 308 - 9 - 140 = 159 and the
    // caption ends at 64 + 94 = 158, so neither has room to grow toward the other.
    const RectLayout place = At(Anchor::Right, {-9, 3 + above}, {DETAIL_WIDTH, 42});
    Object& plate = Kit::Patch(state.GetObject(), "Detail", place, Kit::DISPLAY, 14).GetObject();
    Kit::Icon(plate, "Icon", At(Anchor::Left, {6, 0}, Vec2(28)), icon);
    return Kit::Text(plate, std::move(name), Kit::Inset(36, 5, 8, 5), "", {26, WHITE, Alignment::Right});
}

/// An arrow down beside the price, which the dirty look shows with it: the price is lower, whatever its colour.
void AddMarkdown(Image& dirty) {
    // Tied to the price plate in RoomRow: 3 - 14 = -11 is that plate's height, and its left edge
    // at -149 leaves a gap of 4. Moving the plate means moving this too.
    const RectLayout place = At(Anchor::Right, {-DETAIL_WIDTH - 13, -11}, Vec2(30));
    Object& mark = Kit::Picture(dirty.GetObject(), "Markdown", place, Shapes::Circle(), Palette::CREAM).GetObject();
    Kit::Icon(mark, "Icon", RectLayout::Fill(4), "Icons/Up", Palette::ALARM)
        .GetObject()
        .SetLocalEulerAngles({0, 0, 180});
}

void RoomRow(Object& root) {
    RectTransform::Place(root, At(Anchor::Center, {0, 0}, ROW_SIZE));
    // The button is transparent and spans the row; the covers inside it give the row its look.
    Button& button = Kit::PushButton(root, "BTN_Self", RectLayout::Fill(), {.color = Color::Clear()}).button;
    Object& row = button.GetObject();

    RoomNumberWidgets widgets;
    Image& open = AddState(row, "IMG_Default", RoomLooks::READY);
    widgets.IMG_Default = open;
    // A child of the default cover, so it shows only while that one does. Price and level are
    // added to the same parent afterwards, which draws them in front of the dirty cover and lets
    // both looks share them.
    widgets.IMG_Dirty = AddState(open.GetObject(), "IMG_Dirty", RoomLooks::DIRTY);
    AddMarkdown(*widgets.IMG_Dirty);
    widgets.TMP_RoomPrice = AddDetail(open, "TMP_RoomPrice", "Icons/Coin", -14);
    widgets.TMP_RoomLevel = Kit::Text(open.GetObject(), "TMP_RoomLevel", At(Anchor::TopRight, {-16, -6}, {130, 28}), "",
                                      {22, WHITE, Alignment::Right});
    // This cover and the two below are siblings of the default one, so each can show without it
    // and brings its own details.
    widgets.IMG_Occupied = AddState(row, "IMG_Occupied", RoomLooks::OCCUPIED);
    widgets.IMG_Locked_Unlockable = AddState(row, "IMG_Locked_Unlockable", RoomLooks::FOR_SALE);
    widgets.TMP_ExpandPrice = AddDetail(*widgets.IMG_Locked_Unlockable, "TMP_ExpandPrice", "Icons/Coin");
    widgets.IMG_Locked = AddState(row, "IMG_Locked", RoomLooks::LOCKED);
    widgets.TMP_UnlockConditionLevel = AddDetail(*widgets.IMG_Locked, "TMP_UnlockConditionLevel", "Icons/Star");
    // Comes after the covers and belongs to the row, so one label serves every state and is drawn
    // in front of them.
    widgets.TMP_RoomID = Kit::Text(row, "TMP_RoomID", At(Anchor::TopLeft, {NUMBER_LEFT, -5}, {92, 50}), "",
                                   {40, WHITE, Alignment::Left, {.shadow = Palette::NAVY.WithAlpha(0.45F)}});
    root.Add<Unit_RoomNumber>({.widgets = std::move(widgets), .BTN_Self = button});
}

}

CashierCounter& RoomList(Object& panel) {
    constexpr float PARTY_HEIGHT = 64;
    Kit::TitledPanel(panel, "Check-in", "Icons/Key");
    Object& party = Kit::Group(panel, "Party", Kit::Row(Kit::TITLE_BAND, PARTY_HEIGHT, PADDING + 4));
    // The party line is set by fixed offsets: the guest icon ends at 42, its count runs from 46 to
    // 100, the clock from 106 to 144, and the stay starts at 150. A wider count would run into the
    // clock.
    Kit::Icon(party, "Guests", At(Anchor::Left, {0, 0}, Vec2(42)), "Icons/Guest");
    Kit::Icon(party, "Stay", At(Anchor::Left, {106, 0}, Vec2(38)), "Icons/Clock");
    const RectLayout list = Kit::Inset(PADDING, PADDING, PADDING, Kit::TITLE_BAND + PARTY_HEIGHT);
    // The prefab is a name with the function RoomRow, so no row is built at this point.
    return panel.Add<CashierCounter_RoomNumber>({
        .canvasGroup = panel.Add<GroupFader>(),
        .TMP_GuestCnt = Kit::Text(party, "TMP_GuestCnt", At(Anchor::Left, {46, 0}, {54, 44}), "",
                                  {.size = 32, .alignment = Alignment::Left}),
        .TMP_StayingType =
            Kit::Text(party, "TMP_StayingType", Kit::Inset(150, 14, 0, 14), "", {.alignment = Alignment::Left}),
        .unitScrollRect = Kit::ScrollingGrid(panel, list, ROW_SIZE, 8),
        .unitPrefab = {"Unit_RoomNumber", RoomRow},
    });
}

}
