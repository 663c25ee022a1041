/*
 * Builds the front desk's monitor as a canvas in the world, with a grid of rooms, a purchase view
 * for cash or card, and a closing view of thanks. The `Add` functions for these views write the
 * widgets they make into one `FrontDeskCounter::Setup`, which is moved into the counter at the
 * end. The room grid and the purchase view share the process layout, while the thanks stand beside
 * it. Only the grid's view is left active at the start.
 */
#include "content/screens/desk/Monitor.h"

#include "content/scenes/SceneParts.h"
#include "content/screens/Shapes.h"
#include "content/screens/desk/RoomLooks.h"
#include "hotel/rooms/RoomManager.h"
#include "interface/desk/FrontDeskCounter.h"
#include "interface/desk/Unit_CounterRoom.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/ui/Canvas.h"

namespace Orvanstead::Content {
namespace {

using Kit::At;

/// Seen from the desk, a unit of the monitor is a little more than one of the screen.
constexpr float WIDTH = 320;
constexpr float HEADER = 46;
constexpr float PADDING = 8;
constexpr Color WHITE = Color::White();
constexpr Color CAPTION = Color::Hex(0xB9C6DC);
/// The smallest text on the monitor, which is read from an arm's length and more.
constexpr float CAPTION_TEXT = 24;
/// The width of the tick beside an amount that is right.
constexpr float MARK = 36;

Object& AddHeader(Object& frame, Color color) {
    Object& header = Kit::Group(frame, "Header", Kit::Row(0, HEADER));
    header.Add<Image>({.color = color});
    return header;
}

Label& AddHeading(Object& frame, std::string text, std::string_view icon, Color color) {
    Object& header = AddHeader(frame, color);
    Kit::Icon(header, "Icon", At(Anchor::Left, {PADDING, 0}, Vec2(32)), icon);
    return Kit::Text(header, "Heading", Kit::Inset(48, 0, 0, 0), std::move(text), {30, WHITE, Alignment::Left});
}

// One look of a room, filling the cell. Icon and caption start 40 from the top, which leaves the
// space above them to the room number that `AddCell` puts over all looks.
Image& AddCellState(Object& cell, std::string name, const RoomLooks::Look& look) {
    Image& ground = Kit::Patch(cell, std::move(name), RectLayout::Fill(), look.color, 12);
    Kit::Icon(ground.GetObject(), "Icon", Kit::Row(40, 38), look.icon);
    Kit::Text(ground.GetObject(), "Caption", Kit::Row(78, 30, 2), look.caption, {CAPTION_TEXT, WHITE});
    return ground;
}

/// The room that is being let: a guest and a rocking key, which say what is going on, where a bare spinner would only
/// say "wait".
Image& AddLetting(Object& cell) {
    Image& veil = Kit::Patch(cell, "IMG_Loading", RectLayout::Fill(), Palette::TEAL, 12);
    Object& ground = veil.GetObject();
    Kit::Icon(ground, "Guest", At(Anchor::Top, {-17, -40}, Vec2(38)), "Icons/Guest");
    // Held by a `Ref` that the pose copies, as the pose is still used after this function has
    // returned.
    const Ref<Object> key = Kit::Icon(ground, "Key", At(Anchor::Top, {19, -42}, Vec2(34)), "Icons/Key").GetObject();
    // A full sine wave starts and ends at 0, so the loop repeats without a jump. The key leans 16
    // degrees one way at a quarter of the clip, 0.3 seconds in, and as far the other way at three
    // quarters.
    const auto rock = [key](const Playhead& at) {
        key->SetLocalEulerAngles({0, 0, 16 * std::sin(2 * PI * at.progress)});
    };
    key->Add<AnimationPlayer>({.clip = {.length = 1.2F, .loop = true, .pose = rock}, .playsAutomatically = true});
    Kit::Text(ground, "Caption", Kit::Row(78, 30, 2), "Check-in", {CAPTION_TEXT, WHITE});
    return veil;
}

// Expects an index from 0 to 5, as the grid has three columns and two rows; a higher one would
// land below the grid.
Unit_CounterRoom& AddCell(Object& grid, int index) {
    constexpr int COLUMNS = 3;
    constexpr Vec2 CELLS{COLUMNS, 2};
    // Rows are counted from the top but anchors from the bottom, hence the subtraction. Index 4
    // gives the corner (1, 0), so its cell takes the middle third of the width and the lower half
    // of the height.
    const Vec2 corner(index % COLUMNS, 1 - index / COLUMNS);
    const RectLayout place = RectLayout::Between(corner / CELLS, (corner + 1.0F) / CELLS, Vec2(2), Vec2(2));
    // A plate of its own behind the cell rather than a part of it, so hiding the cell leaves the
    // plate in view.
    Kit::Patch(grid, "Vacancy", place, Kit::DISPLAY, 12);
    Object& cell = Kit::Group(grid, "Unit_CounterRoom", place);

    Unit_CounterRoom::Setup widgets;
    // The looks all fill the same cell, one over the other in the order they are added, so what is
    // seen depends on which of them are enabled.
    widgets.IMG_BG = AddCellState(cell, "IMG_BG", RoomLooks::READY);
    widgets.IMG_Dirty = AddCellState(cell, "IMG_Dirty", RoomLooks::DIRTY);
    widgets.IMG_Occupied = AddCellState(cell, "IMG_Occupied", RoomLooks::OCCUPIED);
    widgets.IMG_Locked_Unlockable = AddCellState(cell, "IMG_Locked_Unlockable", RoomLooks::FOR_SALE);
    widgets.IMG_Locked = AddCellState(cell, "IMG_Locked", RoomLooks::LOCKED);
    // The caption is the one label under this look, so the search finds it. It has to run after
    // the look is built, and the label is renamed because it now serves as the text for the unlock
    // level.
    widgets.TMP_UnlockConditionLevel = widgets.IMG_Locked->GetObject().GetInChildren<Label>();
    widgets.TMP_UnlockConditionLevel->GetObject().SetName("TMP_UnlockConditionLevel");
    widgets.IMG_Loading = AddLetting(cell);
    // Added last, so that the number stays in front of every look.
    widgets.TMP_RoomID = Kit::Text(cell, "TMP_RoomID", Kit::Row(1, 42), "", {34, WHITE});
    return cell.Add<Unit_CounterRoom>(std::move(widgets));
}

// Adds the room view to the process layout and collects its cells in index order, from the top
// left to the bottom right.
void AddRoomSelection(Object& process, FrontDeskCounter::Setup& setup) {
    Object& frame = Kit::Group(process, "_frameRoomSelection");
    AddHeading(frame, "ROOMS", "Icons/Bell", Palette::TEAL);
    Object& grid = Kit::Group(frame, "RTF_UnitLayout", Kit::Inset(4, 4, 4, HEADER + 4));
    for (int i = 0; i < RoomManager::ROOM_COUNTERSCREEN_MAX_CNT; ++i)
        setup.widgets.counterRooms.push_back(AddCell(grid, i));
    setup.widgets.RTF_UnitLayout = grid.Get<RectTransform>();
    setup.frameRoomSelection = frame;
}

// `name` goes to the label with the amount, while `caption` is both the text beside it and the
// name of the row.
struct Line {
    const char* name;
    const char* caption;
    const char* icon;
};

/// A caption with its amount beside it, and room for a mark right of that.
Label& AddCashLine(Object& block, int index, const Line& line, float mark = 0) {
    constexpr float HEIGHT = 47;
    // Lines start 47 apart and are 44 high, which leaves gaps of 3. The fourth starts at 141 and
    // ends at 185.
    const RectLayout place = Kit::Row(static_cast<float>(index) * HEIGHT, HEIGHT - 3);
    // The first two lines have no ground of their own; the later ones stand on a display.
    Object& row = Kit::Patch(block, line.caption, place, index < 2 ? Color::Clear() : Kit::DISPLAY, 10).GetObject();
    Kit::Icon(row, "Icon", At(Anchor::Left, {4, 0}, Vec2(30)), line.icon);
    Kit::Text(row, "Caption", At(Anchor::Left, {40, 0}, {104, 32}), line.caption,
              {CAPTION_TEXT, CAPTION, Alignment::Left});
    // The readout begins at 144, where the caption ends (40 + 104), and gives up `mark` on its
    // right so that a tick does not cover the digits.
    return Kit::Readout(row, line.name, Kit::Inset(144, 0, 6 + mark, 0), 36);
}

/// A caption over its amount, and room for a mark right of that.
Label& AddCardLine(Object& block, int index, const Line& line, float mark = 0) {
    constexpr float HEIGHT = 98;
    // Lines start 98 apart and are 93 high: the first runs from 2 to 95, the second from 100 to
    // 193.
    const RectLayout place = Kit::Row(static_cast<float>(index) * HEIGHT + 2, HEIGHT - 5);
    Object& row = Kit::Patch(block, line.caption, place, Kit::DISPLAY, 10).GetObject();
    Kit::Text(row, "Caption", Kit::Row(2, 30, 10), line.caption, {CAPTION_TEXT, CAPTION, Alignment::Left});
    Kit::Icon(row, "Icon", At(Anchor::BottomLeft, {8, 10}, Vec2(44)), line.icon);
    return Kit::Readout(row, line.name, Kit::Inset(60, 2, 10 + mark, 28), 52);
}

/// A tick right of an amount, in the room that its line left for it.
Object& AddMatchMark(const Label& amount, std::string name, Vec2 offset) {
    // The amount stands in the window of its readout, and that in its line.
    Object& line = *amount.GetObject().Parent()->Parent();
    // The tick is 30 wide. On a cash line it takes 6 to 36 from the right edge, and the readout
    // stops at 42, so 6 stay free between them.
    const RectLayout place = At(Anchor::Right, offset, Vec2(MARK - 6));
    Object& mark = Kit::Picture(line, std::move(name), place, Shapes::Circle(), Palette::LEAF).GetObject();
    Kit::Icon(mark, "Icon", RectLayout::Fill(6), "Icons/Check");
    // Starts hidden, since no amount has been entered yet.
    mark.SetActive(false);
    return mark;
}

Object& AddDirtyWarning(Object& frame) {
    Object& strip = Kit::Group(frame, "DirtyWarning", At(Anchor::Bottom, {0, 0}, {WIDTH, 32}));
    strip.Add<Image>({.color = Palette::BRASS});
    Kit::Icon(strip, "Icon", At(Anchor::Left, {PADDING + 4, 0}, Vec2(28)), "Icons/Broom");
    Kit::Text(strip, "Caption", Kit::Inset(46, 0, 4, 0), "Dirty room: lower price",
              {.size = CAPTION_TEXT, .alignment = Alignment::Left});
    return strip;
}

void AddPurchase(Object& process, FrontDeskCounter::Setup& setup) {
    Object& frame = Kit::Group(process, "_framePurchase");
    Object& header = AddHeader(frame, Palette::TEAL);
    // On a monitor 320 units wide the title ends at 212 and the room number starts at 214, so a
    // longer title must not take more width without moving the number.
    setup.TMP_Title = Kit::Text(header, "TMP_Title", Kit::Inset(10, 0, 108, 0), "", {26, WHITE, Alignment::Left});
    setup.TMP_RoomID = Kit::Text(header, "TMP_RoomID", Kit::Inset(214, 0, 8, 0), "", {28, WHITE, Alignment::Right});
    // Belongs to the frame and not to a layout, so it can show with cash and card alike.
    setup.DirtyWarning = AddDirtyWarning(frame);

    // Both layouts take this same area, so they would cover each other if both were active.
    const RectLayout body = Kit::Inset(PADDING, 0, PADDING, HEADER + 4);
    Object& cash = Kit::Group(frame, "Layout_Cash", body);
    setup.TMP_ReceiveCash = AddCashLine(cash, 0, {"TMP_ReceiveCash", "Received", "Icons/Cash"});
    setup.TMP_TotalCash = AddCashLine(cash, 1, {"TMP_TotalCash", "Total", "Icons/Receipt"});
    setup.TMP_ChangeCash = AddCashLine(cash, 2, {"TMP_ChangeCash", "Change", "Icons/Coin"});
    setup.TMP_GivingCash = AddCashLine(cash, 3, {"TMP_GivingCash", "Giving", "Icons/Hand"}, MARK);
    // Needs the label from the line above, as it finds the row to stand in through the label's
    // parents.
    setup.GO_CashMatched = AddMatchMark(*setup.TMP_GivingCash, "GO_CashMatched", {-6, 0});
    Object& card = Kit::Group(frame, "Layout_Card", body);
    setup.TMP_TotalCard = AddCardLine(card, 0, {"TMP_TotalCard", "Total", "Icons/Receipt"});
    setup.TMP_GivingCard = AddCardLine(card, 1, {"TMP_GivingCard", "Entered", "Icons/Card"}, MARK);
    // The card's readout keeps 2 free below and 28 above, so its middle is (28 - 2) / 2 = 13 under
    // that of the line. The tick is lowered by as much to sit level with the amount.
    setup.GO_CardMatched = AddMatchMark(*setup.TMP_GivingCard, "GO_CardMatched", {-10, -13});

    setup.Layout_Cash = cash;
    setup.Layout_Card = card;
    setup.framePurchase = frame;
    // Inactive from the start, so the monitor opens on the room grid.
    frame.SetActive(false);
}

// Hangs from the screen rather than from the process layout, so it can be shown while that is
// hidden.
void AddSuccess(Object& screen, FrontDeskCounter::Setup& setup) {
    Object& layout = Kit::Group(screen, "GO_LayoutSuccess");
    AddHeading(layout, "THANK YOU!", "Icons/Sparkle", RoomLooks::READY.color);
    // Takes 56 to 120 from the top, 4 above the row with the price.
    Object& seal =
        Kit::Picture(layout, "Seal", At(Anchor::Top, {0, -56}, Vec2(64)), Shapes::Circle(), Palette::LEAF).GetObject();
    Kit::Icon(seal, "Icon", RectLayout::Fill(12), "Icons/Check");
    setup.TMP_SuccessTotalPrice =
        Kit::Text(layout, "TMP_SuccessTotalPrice", Kit::Row(124, 50, PADDING), "", {40, Palette::BRASS});

    // One label stands beside both icons, which sit 18 above and 18 below the middle of the plate.
    Object& stay = Kit::Patch(layout, "Stay", At(Anchor::Bottom, {0, 8}, {240, 84}), Kit::DISPLAY, 12).GetObject();
    Kit::Icon(stay, "Guests", At(Anchor::Left, {14, 18}, Vec2(32)), "Icons/Guest");
    Kit::Icon(stay, "Length", At(Anchor::Left, {14, -18}, Vec2(32)), "Icons/Clock");
    setup.TMP_StayInfo = Kit::Text(stay, "TMP_StayInfo", Kit::Inset(54, 2, 4, 2), "", {30, WHITE, Alignment::Left});
    setup.GO_LayoutSuccess = layout;
    layout.SetActive(false);
}

}

// Needs `monitorMount` to be set, and sets `rooms.frontDeskCounter`, so whatever reads the counter
// must come later.
void BuildMonitor(SceneParts& parts) {
    // Makes the canvas 320 units wide whatever the monitor's real width. The height uses the same
    // factor, so shapes are not distorted: a monitor 0.5 wide would have 640 units to the metre.
    constexpr float UNITS_PER_METRE = WIDTH / SceneParts::MONITOR_SIZE.x;
    Object& screen = parts.monitorMount->AddChild("FrontDeskCounter");
    Canvas::InWorld(screen, SceneParts::MONITOR_SIZE * UNITS_PER_METRE, UNITS_PER_METRE);
    screen.Add<Image>({.color = Palette::NAVY});

    FrontDeskCounter::Setup setup;
    Object& process = Kit::Group(screen, "GO_LayoutProcess");
    setup.GO_LayoutProcess = process;
    AddRoomSelection(process, setup);
    AddPurchase(process, setup);
    AddSuccess(screen, setup);
    // Comes after every view has been added, because `setup` is moved from here and holds nothing
    // to rely on afterwards.
    parts.rooms.frontDeskCounter = screen.Add<FrontDeskCounter>(std::move(setup));
}

}
