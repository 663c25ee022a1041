/*
 * Builds two short notices that close by themselves: a slim ribbon below the status bar and a card
 * with a picture for finished work. Each builder makes its popup, hands the labels and groups to a
 * behaviour on the root, and then calls TwinkleThenHide. That adds a clip to the ribbon which
 * moves the sparkles and tells the behaviour to hide at its end, so the clip's length is how long
 * the notice stays.
 */
#include "content/screens/Notices.h"

#include "content/screens/PopupKit.h"
#include "content/screens/Shapes.h"
#include "content/screens/hud/HudParts.h"
#include "interface/popups/completenotice/PopupBehaviour_CompleteNotice.h"
#include "interface/popups/mininotice/PopupBehaviour_MiniNotice.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/animation/Ease.h"
#include "platform/scene/Template.h"

namespace Orvanstead::Content {
namespace {

constexpr float MINI_SECONDS = 1.6F;
constexpr float COMPLETE_SECONDS = 2;

/// Two sparkles beside the title twinkle for `seconds` from each showing, and then the notice hides.
template <class View>
void TwinkleThenHide(View& view, Object& band, float seconds) {
    constexpr float BEATS_PER_SECOND = 1.5F;
    std::vector<Ref<Object>> sparkles;
    for (const Vec2& side : {Anchor::Left, Anchor::Right}) {
        // Each sparkle is centred 38 units in from its end of the band and scales about its own
        // middle.
        const RectLayout place{side, side, Anchor::Center, {side == Anchor::Left ? 38 : -38, 0}, Vec2(40)};
        sparkles.emplace_back(Kit::Icon(band, "Sparkle", place, "Icons/Sparkle").GetObject());
    }
    // The scale swings between 0.85 and 1.15. Over 2 seconds that is three whole beats, ending at
    // the normal size; over 1.6 it is 2.4.
    const auto pose = [sparkles](const Playhead& at) {
        const float scale = 1 + 0.15F * std::sin(2 * PI * BEATS_PER_SECOND * at.time);
        for (const auto& sparkle : sparkles) sparkle->SetLocalScale(Vec3(scale));
    };
    // The event sits at the very end of the clip. It is the only one, so the listener needn't look
    // at the name it is given.
    const Clip show{.length = seconds, .pose = pose, .events = {{seconds, "AnimEvent_HideAfterShowing"}}};
    band.Add<AnimationPlayer>({.clip = show, .playsAutomatically = true})
        .OnEvent.Add(&view, [&view](const std::string&) { view.AnimEvent_HideAfterShowing(); });
}

Label& Headline(Object& band) {
    // The side inset clears the sparkles: centred at 38 and 40 wide, they reach 38 + 1.15 * 20 =
    // 61 at their largest.
    return Kit::Text(band, "TMP_Title", Kit::Inset(62, 10, 62, 10), "",
                     {.size = 32, .color = Color::White(), .effect = {.shadow = Palette::TEAL.Shaded(0.55F)}});
}

/// Teal, in a brass rim.
Object& Ribbon(Object& parent, const RectLayout& layout) {
    Object& ribbon = Kit::Sign(parent, "Ribbon", layout, Palette::BRASS, 30);
    // Inset by 4 with a radius 4 smaller than the rim's, so the brass edge is equally wide round
    // the corners.
    Kit::Patch(ribbon, "Cloth", RectLayout::Fill(4), Palette::TEAL, 26);
    return ribbon;
}

void MiniNotice(Object& root) {
    // Under the status bar, whose day and clock a new day's notice is about, where the cleaning bar stands; that has
    // gone by the time a piece of work's notice shows.
    const auto popup = Kit::Popup(root, {.blind = false});
    Object& place = Hud::PlaceUnderStatus(Kit::Group(popup.body, "Place"), Hud::PILL_HEIGHT);
    // Negative insets let the ribbon overhang its place, by 5 at either side, 12 below and 3
    // above.
    Object& ribbon = Ribbon(place, Kit::Inset(-5, -12, -5, -3));
    auto& view = root.Add<PopupBehaviour_MiniNotice>({
        .frame = popup.frame,
        // Up from below, so that it never passes over the status bar.
        .appearAnim = Kit::SlideIn(popup, {0, -40}),
        .TMP_Title = Headline(ribbon),
    });
    TwinkleThenHide(view, ribbon, MINI_SECONDS);
}

constexpr Vec2 PICTURE_SIZE{300, 180};
// Shared by all the pictures of the complete notice, so they lie on exactly the same spot.
const RectLayout PICTURE = Kit::At(Anchor::Center, {0, 14}, PICTURE_SIZE);

Object& IconGroup(Object& card, std::string name, std::string_view icon) {
    Object& group = Kit::Group(card, std::move(name), PICTURE);
    // The circle keeps its proportions, so the height of 180 limits it, not the width of 300.
    Kit::Picture(group, "Halo", RectLayout::Fill(), Shapes::Circle(), Kit::WELL);
    Kit::Icon(group, "Icon", RectLayout::Fill(26), icon);
    return group;
}

/// A dark plate under a group's picture, `x` from its middle.
Label& Plate(Object& group, std::string name, std::string_view icon, float x = 0, float width = 150) {
    // Hangs from its top edge, 10 below the group. On the card the picture's bottom is 79 units
    // up, so the plate spans 69 down to 17 and stays inside.
    const RectLayout place{Anchor::Bottom, Anchor::Bottom, Anchor::Top, {x, -10}, {width, 52}};
    Object& plate = Kit::Patch(group, "Plate", place, Kit::DISPLAY, 26).GetObject();
    Kit::Icon(plate, "Icon", Kit::At(Anchor::Left, {14, 0}, Vec2(36)), icon);
    return Kit::Text(plate, std::move(name), Kit::Inset(54, 0, 14, 0), "", {.color = Color::White()});
}

/// One star for each level, down the picture's right edge.
Object& Stars(Object& picture, std::string name, int count) {
    constexpr float PITCH = 46;
    Object& stars = Kit::Group(picture, std::move(name));
    for (int i = 0; i < count; ++i) {
        // Centres the column whatever the count: two stars are at -23 and 23, three at -46, 0 and
        // 46.
        const float y = PITCH * (static_cast<float>(i) - static_cast<float>(count - 1) / 2);
        Kit::Icon(stars, "Star", Kit::At(Anchor::Right, {PITCH, y}, Vec2(PITCH - 4)), "Icons/Star");
    }
    return stars;
}

// All four pictures are built on top of one another; the behaviour receives them separately, and
// nothing here chooses between them.
void CompleteNotice(Object& root) {
    const auto popup = Kit::Popup(root, {.blind = false, .layout = Kit::At(Anchor::Center, {0, -78}, {440, 310})});
    // Dark, since it mostly stands on the shop's cream cards.
    Object& card = Kit::Sign(popup.body, "Card", RectLayout::Fill(), Palette::BRASS);
    Kit::Patch(card, "Cloth", RectLayout::Fill(4), Palette::NAVY, 24);
    Object& room = IconGroup(card, "GO_RoomExpand", "Icons/Bed");
    // Made without a sprite, since the picture depends on the room; the behaviour gets the image
    // itself to fill.
    Image& upgrade = Kit::Picture(card, "IMG_RoomUpgrade", PICTURE, {});
    Object& upgraded = upgrade.GetObject();
    Object& restroom = IconGroup(card, "GO_RestroomExpand", "Icons/Restroom");
    Object& machine = IconGroup(card, "GO_VendingMachineCanExpand", "Icons/Can");
    Plate(machine, "Caption", "Icons/Coin", 0, 250).SetText("Now selling");
    // With a margin of -60 the ribbon is 440 + 120 = 560 wide, and it starts 30 above the card's
    // top edge.
    Object& ribbon = Ribbon(card, Kit::Row(-30, 68, -60));

    // The upgrade's two plates share a line: the first spans -181 to -31 and the second -19 to
    // 181, so the pair is centred with 12 between them. Changing one width means moving both.
    auto& view = root.Add<PopupBehaviour_CompleteNotice>({
        .frame = popup.frame,
        .appearAnim = Kit::PopIn(popup),
        .TMP_Title = Headline(ribbon),
        .GO_RoomExpand = room,
        .TMP_RoomIDForExpand = Plate(room, "TMP_RoomIDForExpand", "Icons/Key"),
        .IMG_RoomUpgrade = upgrade,
        .TMP_RoomIDForUpgrade = Plate(upgraded, "TMP_RoomIDForUpgrade", "Icons/Key", -106),
        .TMP_RoomLevelForUpgrade = Plate(upgraded, "TMP_RoomLevelForUpgrade", "Icons/Star", 81, 200),
        .GO_UpTargetLv2 = Stars(upgraded, "GO_UpTargetLv2", 2),
        .GO_UpTargetLv3 = Stars(upgraded, "GO_UpTargetLv3", 3),
        .GO_RestroomExpand = restroom,
        .TMP_RestroomFloor = Plate(restroom, "TMP_RestroomFloor", "Icons/Door"),
        .GO_VendingMachineCanExpand = machine,
    });
    TwinkleThenHide(view, ribbon, COMPLETE_SECONDS);
}

}

void RegisterNotices() {
    Templates::Register("UI/Popups/PopupMiniNotice", MiniNotice);
    Templates::Register("UI/Popups/PopupCompleteNotice", CompleteNotice);
}

}
