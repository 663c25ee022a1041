/*
 * Builds the card shared by the shop's list and the expand popup: a showcase with several pictures
 * laid over one another, and a purchase button with several faces laid over one another. The
 * variants are all made at once and recorded in a Unit_UpgradeRoom::Setup. AddShopCard then moves
 * that Setup into the component on the card. Which variant is seen is not decided here, so a new
 * one also needs its own field there.
 */
#include "content/screens/shop/ShopCard.h"

#include "interface/popups/shop/Unit_UpgradeRoom.h"
#include "platform/ui/GroupFader.h"

namespace Orvanstead::Content {
namespace {

using Kit::At;

constexpr float BUTTON_HEIGHT = 78;
constexpr Color WHITE = Color::White();

Image& AddPicture(Object& showcase, std::string name, const Sprite& sprite) {
    return Kit::Picture(showcase, std::move(name), RectLayout::Fill(6), sprite);
}

/// A small plate in a corner of the picture.
Label& AddBadge(Object& picture, std::string name, Vec2 corner, float width, std::string_view icon) {
    // `corner` serves as the anchor, so the plate sits flush in that corner of the picture.
    Object& plate = Kit::Patch(picture, "Badge", At(corner, {0, 0}, {width, 38}), Palette::NAVY, 12).GetObject();
    Kit::Icon(plate, "Icon", At(Anchor::Left, {6, 0}, Vec2(28)), icon);
    // The inset of 34 clears the icon, which takes 6 to 34 from the left.
    return Kit::Text(plate, std::move(name), Kit::Inset(34, 4, 6, 4), "", {24, WHITE});
}

void AddPictures(Object& body, Unit_UpgradeRoom::Setup& setup) {
    // The inset at the bottom leaves room for the button and a gap of 10 above it.
    Object& showcase = Kit::Patch(body, "Showcase", Kit::Inset(0, BUTTON_HEIGHT + 10, 0, 0), SHOWCASE).GetObject();
    // The picture for a room to expand has a fixed sprite and is kept as an object. The one for a
    // room's level has none yet, and is kept as an image so that a sprite can be given to it
    // later.
    Object& locked = AddPicture(showcase, "GO_RoomExpandable", Sprite::Load("Pictures/RoomSide1")).GetObject();
    Image& open = AddPicture(showcase, "IMG_RoomLevelForUpgrade", {});
    setup.GO_RoomExpandable = locked;
    setup.IMG_RoomLevelForUpgrade = open;
    setup.GO_RestroomExpandable =
        AddPicture(showcase, "GO_RestroomExpandable", Sprite::Load("Pictures/Restroom")).GetObject();
    setup.GO_VendingMachineCanExpandable =
        AddPicture(showcase, "GO_VendingMachineCanExpandable", Sprite::Load("Pictures/VendingMachine")).GetObject();

    UpgradeCardWidgets& widgets = setup.widgets;
    // A badge is a child of its picture, and so comes and goes with it. That is why the room's
    // number needs two labels, one on each room picture.
    widgets.TMP_RoomIDForExpand = AddBadge(locked, "TMP_RoomIDForExpand", Anchor::TopLeft, 88, "Icons/Door");
    widgets.TMP_RoomIDForExpand2 =
        AddBadge(open.GetObject(), "TMP_RoomIDForExpand2", Anchor::TopLeft, 88, "Icons/Door");
    widgets.TMP_RoomLevelForUpgrade =
        AddBadge(open.GetObject(), "TMP_RoomLevelForUpgrade", Anchor::BottomRight, 126, "Icons/Bed");
}

/// An icon and the label returned, side by side in the middle of the button.
Label& AddLegend(Object& face, std::string name, std::string_view icon, float textSize) {
    Object& legend = Kit::Group(face, "Legend", At(Anchor::Center, {0, 3}, {184, 68}));
    Kit::Icon(legend, "Icon", At(Anchor::Left, {0, 0}, Vec2(44)), icon);
    // The text gets 184 - 48 = 136 beside the icon, so the longer captions are given smaller sizes
    // by the callers.
    return Kit::Text(legend, std::move(name), Kit::Inset(48, 0, 0, 0), "",
                     {.size = textSize, .color = WHITE, .effect = {.shadow = Palette::NAVY.WithAlpha(0.4F)}});
}

void AddButton(Object& body, UpgradeCardWidgets& widgets) {
    // Anchored to both bottom corners with a width of 0, which means exactly as wide as the body.
    const RectLayout foot{Anchor::BottomLeft, Anchor::BottomRight, Anchor::Bottom, {0, 0}, {0, BUTTON_HEIGHT}};
    widgets.BTN_Purchase = Kit::PushButton(body, "BTN_Purchase", foot, {.color = Kit::BUY});
    Object& button = widgets.BTN_Purchase->GetObject();

    // The order of these children matters where they overlap, since later ones are drawn over
    // earlier ones. The price legends come after this cover and stay readable on it, while the
    // covers for the locked and the highest level come last and hide what is beneath.
    widgets.GO_BTNNotAvailable = Kit::KeyCover(button, "GO_BTNNotAvailable", REFUSING).GetObject();
    Kit::Icon(*widgets.GO_BTNNotAvailable, "Warning", At(Anchor::TopRight, {6, 12}, Vec2(34)), "Icons/Warning");
    widgets.GO_Expandable = Kit::Group(button, "GO_Expandable");
    // The object is read back through the field, so the field must be set first.
    widgets.TMP_ExpandablePrice = AddLegend(*widgets.GO_Expandable, "TMP_ExpandablePrice", "Icons/Coin", 26);
    widgets.GO_UpgradeLevel = Kit::Group(button, "GO_UpgradeLevel");
    widgets.TMP_UpgradePrice = AddLegend(*widgets.GO_UpgradeLevel, "TMP_UpgradePrice", "Icons/Coin", 32);
    widgets.GO_Locked = Kit::KeyCover(button, "GO_Locked", REFUSING).GetObject();
    widgets.TMP_UnlockConditionLevel = AddLegend(*widgets.GO_Locked, "TMP_UnlockConditionLevel", "Icons/Lock", 28);
    widgets.GO_Max = Kit::KeyCover(button, "GO_Max", REFUSING).GetObject();
    // This label keeps its text for good, so it is not recorded in the widgets.
    AddLegend(*widgets.GO_Max, "Text", "Icons/Sparkle", 32).SetText("MAX");
}

}

Unit_UpgradeRoom& AddShopCard(Object& card, const RectLayout& body, Label& title) {
    Unit_UpgradeRoom::Setup setup;
    // The fader sits on the card, so a title outside the card, as in the expand popup, is not
    // among its children.
    setup.widgets.CG_Self = card.Add<GroupFader>();
    setup.widgets.TMP_Title = title;
    Object& contents = Kit::Group(card, "Contents", body);
    AddPictures(contents, setup);
    AddButton(contents, setup.widgets);
    return card.Add<Unit_UpgradeRoom>(std::move(setup));
}

}
