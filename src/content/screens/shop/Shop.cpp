/*
 * Builds the hotel shop, with two tabs beside a scrolling grid of cards, and the smaller popup
 * that shows a single card. Both get their cards from AddShopCard, and differ in where the card's
 * title stands. Each builder makes its widgets first and then hands them to a behaviour on the
 * root. RegisterShop ties the builders to the names under which the popups are asked for.
 */
#include "content/screens/shop/Shop.h"

#include "content/screens/PopupKit.h"
#include "content/screens/hud/HudParts.h"
#include "content/screens/shop/ShopCard.h"
#include "interface/popups/expand/PopupBehaviour_ExpandRoom.h"
#include "interface/popups/shop/PopupBehaviour_HotelShop.h"
#include "interface/popups/shop/RoomShopLeftButton.h"
#include "interface/popups/shop/Unit_UpgradeRoom.h"

namespace Orvanstead::Content {
namespace {

using Kit::At;

// These sizes have to fit the popup's width of 692. The list starts at 108 + 2 * 14 = 136 and ends
// 14 from the right, so it is 542 wide and takes two cards of 252 with 10 between them.
constexpr float PADDING = 14;
constexpr Vec2 CARD_SIZE{252, 318};
constexpr Vec2 TAB_SIZE{108, 120};

void ListedCard(Object& root) {
    constexpr float TITLE_HEIGHT = 46;
    // The root comes from whoever makes the card, so its size is set here. It is the same
    // CARD_SIZE that the grid is told to use for its cells.
    RectTransform::Place(root, At(Anchor::Center, {0, 0}, CARD_SIZE));
    Kit::KeyCover(root, "Ground", Kit::CARD);
    // The title ends at 8 + 32 = 40, and the card's body begins at TITLE_HEIGHT, 6 lower.
    Label& title = Kit::Text(root, "TMP_Title", Kit::Row(8, 32, 8), "", {.size = 26});
    AddShopCard(root, Kit::Inset(10, 16, 10, TITLE_HEIGHT), title);
}

/// The chosen tab is a raised key with a brass rim; the other lies flat.
Sprite TabGround(bool isChosen) {
    // The margins that are not stretched when the 64 by 64 image is drawn at a tab's size. They
    // take in the rounded corners, and the deeper one also the dark lip under the raised key. Both
    // images share them, so the tab keeps its outline when its ground changes.
    constexpr SpriteBorder CORNERS{25, 32, 25, 25};
    // Being static, each image is made from its drawing once, at the first call, and then used for
    // both tabs.
    static const Sprite chosen = Sprite::FromSvg(R"(<svg width="64" height="64">
        <rect width="64" height="64" rx="22" fill="#B98A2E"/>
        <rect x="2.5" y="2.5" width="59" height="53" rx="19.5" fill="#FFFBF3" stroke="#E3B04B" stroke-width="5"/></svg>)",
                                                 CORNERS);
    static const Sprite other = Sprite::FromSvg(
        R"(<svg width="64" height="64"><rect width="64" height="64" rx="22" fill="#E6D6BC"/></svg>)", CORNERS);
    return isChosen ? chosen : other;
}

Object& AddTab(Object& body, std::string name, int row, std::string caption, std::string_view iconPath) {
    // Row 0 starts PADDING below the title band, and row 1 starts 120 + 10 = 130 lower.
    const float top = Kit::TITLE_BAND + PADDING + static_cast<float>(row) * (TAB_SIZE.y + 10);
    Object& tab = Kit::Group(body, std::move(name), At(Anchor::TopLeft, {PADDING, -top}, TAB_SIZE));
    const Sprite icon = Sprite::Load(iconPath);
    tab.Add<Button>();
    // In each pair the first entry is for the chosen tab and the second for the other, so the
    // three pairs must keep the same order. The icon is the same in both; the ground and the paler
    // colour tell them apart.
    tab.Add<RoomShopLeftButton>({
        .IMG_Background = tab.Add<Image>(),
        .IMG_Icon = Kit::Picture(tab, "IMG_Icon", Kit::Row(14, 60), icon),
        .SPR_Icons = {icon, icon},
        .SPR_Backgrounds = {TabGround(true), TabGround(false)},
        .colors = {Color::White(), Color::White().WithAlpha(0.6F)},
    });
    Kit::Text(tab, "Text", Kit::Row(76, 28, 6), std::move(caption), {.size = 22});
    return tab;
}

void Shop(Object& root) {
    const auto popup = Kit::Popup(root, {.layout = At(Anchor::Center, {0, 0}, {692, 672})});
    // Has to follow Kit::Popup, whose layout gives the size that is read here.
    Hud::KeepClearOfCounters(popup.body);
    Kit::TitledPanel(popup.body, "Hotel Shop", "Icons/Shop");
    Object& rooms = AddTab(popup.body, "_btnLeftRoom", 0, "Rooms", "Icons/Bed");
    Object& facilities = AddTab(popup.body, "_btnLeftFacility", 1, "Facilities", "Icons/Can");
    // The space on the left clears the tabs, with PADDING on both sides of them.
    const RectLayout list = Kit::Inset(TAB_SIZE.x + 2 * PADDING, PADDING, PADDING, Kit::TITLE_BAND + PADDING);
    // ListedCard is handed over as a recipe, not as a finished card, so no card is in the grid
    // yet. The tabs in btnLeftRooms follow their rows, rooms first and facilities second.
    root.Add<PopupBehaviour_HotelShop>({
        .frame = popup.frame,
        .appearAnim = Kit::PopIn(popup),
        .btnClose = Kit::CloseButton(popup.body, "_btnClose"),
        .btnBlind = popup.blind,
        .btnLeftRoom = rooms.Get<Button>(),
        .btnLeftFacility = facilities.Get<Button>(),
        .unitPrefab = {"Unit_UpgradeRoom", ListedCard},
        .unitScrollRect = Kit::ScrollingGrid(popup.body, list, CARD_SIZE, 10),
        .btnLeftRooms = {rooms.Get<RoomShopLeftButton>(), facilities.Get<RoomShopLeftButton>()},
    });
}

void Expand(Object& root) {
    constexpr float RIM = 24;
    const auto popup = Kit::Popup(root, {.layout = At(Anchor::Center, {0, 0}, {500, 540})});
    Hud::KeepClearOfCounters(popup.body);
    // The title bar's label is made empty and passed to AddShopCard, so the card writes its title
    // there and needs no title line of its own.
    Label& title = Kit::TitledPanel(popup.body, "", "Icons/Shop");
    title.GetObject().SetName("TMP_Title");
    root.Add<PopupBehaviour_ExpandRoom>({
        .frame = popup.frame,
        .appearAnim = Kit::PopIn(popup),
        .upgradeUnit = AddShopCard(Kit::Group(popup.body, "_upgradeUnit"),
                                   Kit::Inset(RIM, RIM, RIM, Kit::TITLE_BAND + RIM), title),
        .btnClose = Kit::CloseButton(popup.body, "_btnClose"),
        .btnBlind = popup.blind,
    });
}

}

void RegisterShop() {
    Templates::Register("UI/Popups/PopupHotelShop", Shop);
    Templates::Register("UI/Popups/PopupExpandRoom", Expand);
}

}
