/*
 * Builds the popup in which a room's price is chosen, and registers it as a template. PricePopup
 * makes the frame and the title first, starts a Setup with them, and lets the Add helpers fill in
 * the remaining widgets from top to bottom of the panel. The finished Setup is then moved into
 * PopupBehaviour_UpgradeRoomPrice on the root. The code here settles looks and places; the widgets
 * do nothing until that behaviour has them.
 */
#include "content/screens/shop/PricePopup.h"

#include "content/screens/PopupKit.h"
#include "content/screens/Shapes.h"
#include "content/screens/hud/HudParts.h"
#include "content/screens/shop/ShopCard.h"
#include "interface/popups/price/PopupBehaviour_UpgradeRoomPrice.h"
#include "platform/scene/Template.h"
#include "platform/ui/GroupFader.h"
#include "platform/ui/Slider.h"

namespace Orvanstead::Content {
namespace {

using Kit::At;
using Setup = PopupBehaviour_UpgradeRoomPrice::Setup;

// The space kept between the panel's edge and its rows, and under the button at the foot.
constexpr float RIM = 24;
// The size of the minus and plus keys. The slider's inset and the chooser's height follow from it.
constexpr Vec2 STEP_KEY{76, 78};

void AddPictures(Object& panel, Setup& setup) {
    Object& showcase = Kit::Patch(panel, "Showcase", Kit::Row(Kit::TITLE_BAND + 18, 200, RIM), SHOWCASE).GetObject();
    const RectLayout inside = RectLayout::Fill(6);
    // The three pictures fill the same rectangle, so they cover one another if shown together;
    // choosing among them is not done here. The room's picture has no sprite yet, while the other
    // two have fixed ones.
    setup.IMG_RoomIcon = Kit::Picture(showcase, "IMG_RoomIcon", inside, {});
    setup.IMG_RestroomIcon = Kit::Picture(showcase, "IMG_RestroomIcon", inside, Sprite::Load("Pictures/Restroom"));
    setup.IMG_VendingMachineCanIcon =
        Kit::Picture(showcase, "IMG_VendingMachineCanIcon", inside, Sprite::Load("Pictures/VendingMachine"));
}

void AddPrices(Object& panel, Setup& setup) {
    // Distances from the panel's top are written out by hand: this row takes 320 to 360, the
    // display 368 to 444 and the chooser 458 to 536. The button at the foot begins at 664 - 24 -
    // 86 = 554, so a taller row must push the later ones down or enlarge the panel.
    Object& current = Kit::Group(panel, "Current", At(Anchor::Top, {0, -320}, {340, 40}));
    Kit::Icon(current, "Icon", At(Anchor::Left, {0, 0}, Vec2(34)), "Icons/Tag");
    setup.TMP_CurPrice = Kit::Text(current, "TMP_CurPrice", Kit::Inset(38, 2, 0, 2), "");
    Object& display = Kit::Patch(panel, "Display", Kit::Row(368, 76, RIM), Kit::DISPLAY, 18).GetObject();
    Object& chosen = Kit::Group(display, "Chosen", At(Anchor::Center, {0, 0}, {360, 60}));
    Kit::Icon(chosen, "Icon", At(Anchor::Left, {0, 0}, Vec2(48)), "Icons/Coin");
    setup.TMP_Price = Kit::Text(chosen, "TMP_Price", Kit::Inset(52, 0, 0, 0), "", {.size = 44});
}

Slider& AddSlider(Object& row) {
    constexpr float KNOB = 56;
    constexpr float GROOVE = 22;
    // The slider keeps a key's width plus 6 free at both ends. In a row of 560 - 2 * 24 = 512 that
    // leaves it 348.
    Object& slider = Kit::Group(row, "SLD_Price", Kit::Inset(STEP_KEY.x + 6, 0, STEP_KEY.x + 6, 0));
    // Draws nothing, but spans the slider's whole area, which is much taller than the groove that
    // is seen.
    slider.Add<Image>({.color = Color::Clear()});
    // The track is a line of no height, 32 short of the slider at either end. That is half the
    // knob, 28, and 4 more, so a knob centred on an end of the track still lies within the slider.
    Object& track = Kit::Group(slider, "Track", {Anchor::Left, Anchor::Right, Anchor::Center, {0, 0}, {-KNOB - 8, 0}});
    // A negative inset grows the patch by 11 on every side of the line. This makes a groove 22
    // thick whose round ends reach past the track's.
    Kit::Patch(track, "Groove", RectLayout::Fill(-GROOVE / 2), Kit::WELL, GROOVE / 2);
    Object& fill = Kit::Patch(track, "Fill", RectLayout::Fill(-GROOVE / 2), Palette::BRASS, GROOVE / 2).GetObject();
    Object& handle = Kit::Group(track, "Handle", At(Anchor::Center, {0, 0}, Vec2(KNOB)));
    Kit::Picture(handle, "Rim", RectLayout::Fill(), Shapes::Circle(), Palette::TEAL);
    Kit::Picture(handle, "Cap", RectLayout::Fill(9), Shapes::Circle(), Kit::CARD);
    // Fill and handle are both children of the track, so the slider can move them in the same
    // space.
    return slider.Add<Slider>({.fill = fill.Get<RectTransform>(), .handle = handle.Get<RectTransform>()});
}

void AddChooser(Object& panel, Setup& setup) {
    Object& row = Kit::Group(panel, "Chooser", Kit::Row(458, STEP_KEY.y, RIM));
    setup.BTN_PriceMinus =
        Kit::PushButton(row, "BTN_PriceMinus", At(Anchor::Left, {0, 0}, STEP_KEY), {.icon = "Icons/Minus"});
    setup.BTN_PricePlus =
        Kit::PushButton(row, "BTN_PricePlus", At(Anchor::Right, {0, 0}, STEP_KEY), {.icon = "Icons/Plus"});
    setup.SLD_Price = AddSlider(row);
}

void AddSetButton(Object& panel, Setup& setup) {
    setup.BTN_SetPrice =
        Kit::PushButton(panel, "BTN_SetPrice", At(Anchor::Bottom, {0, RIM}, {340, 86}), {.color = Kit::BUY});
    // The button must have been made by now, since its object is reached through the Setup.
    Object& button = setup.BTN_SetPrice->GetObject();
    setup.GO_BTNNotAvailable = Kit::KeyCover(button, "GO_BTNNotAvailable", REFUSING).GetObject();
    Kit::Icon(*setup.GO_BTNNotAvailable, "Warning", At(Anchor::TopRight, {10, 12}, Vec2(34)), "Icons/Warning");

    Object& face = Kit::Face(button);
    // The 134 kept free on the right holds the cost plate, 112 wide and 14 from the edge, and a
    // gap of 8.
    Kit::Text(face, "Text", Kit::Inset(14, 0, 134, 0), "Set price",
              {.size = 34, .color = Color::White(), .effect = {.shadow = Palette::NAVY.WithAlpha(0.4F)}});
    Object& cost = Kit::Patch(face, "Cost", At(Anchor::Right, {-14, 0}, {112, 54}), Kit::DISPLAY).GetObject();
    Kit::Icon(cost, "Icon", At(Anchor::Left, {8, 0}, Vec2(40)), "Icons/Energy");
    setup.TMP_NeededEnergy = Kit::Text(cost, "TMP_NeededEnergy", Kit::Inset(46, 6, 8, 6), "", {.size = 34});
}

void PricePopup(Object& root) {
    const auto popup = Kit::Popup(root, {.layout = At(Anchor::Center, {0, 0}, {560, 664})});
    // This reads the body's size, so it must follow Kit::Popup, which was given the layout.
    Hud::KeepClearOfCounters(popup.body);
    Object& panel = popup.body;
    // The title bar's label starts empty, because it doubles as the label for the room and is
    // handed over as TMP_RoomID.
    Label& title = Kit::TitledPanel(panel, "", "Icons/Tag");
    title.GetObject().SetName("TMP_RoomID");
    // Braced initialisers run in the order written, so these calls add their components and
    // children from top to bottom. The fields not listed are set by the helpers below.
    Setup setup{
        .frame = popup.frame,
        .appearAnim = Kit::PopIn(popup),
        .CG_Frame = panel.Add<GroupFader>(),
        .BTN_Close = Kit::CloseButton(panel, "BTN_Close"),
        .BTN_Blind = popup.blind,
        .TMP_RoomID = title,
    };
    popup.blind->GetObject().SetName("BTN_Blind");
    AddPictures(panel, setup);
    AddPrices(panel, setup);
    AddChooser(panel, setup);
    AddSetButton(panel, setup);
    root.Add<PopupBehaviour_UpgradeRoomPrice>(std::move(setup));
}

}

void RegisterPricePopup() { Templates::Register("UI/Popups/PopupUpgradeRoomPrice", PricePopup); }

}
