/*
 * Builds the cashier's two payment panels, one for counting out change and one for typing an
 * amount. Till and Keypad each title the panel, make a KeyGrid inside it, create their keys
 * through that grid, and hand the buttons and the readout to the counter component that they add
 * and return. A key's place is given as two sets of cells, one for each shape of screen, which the
 * grid turns into fractions of its area. AddDisplay lays out that area as well as the readout, so
 * a panel's keys depend on it for their place.
 */
#include "content/screens/PopupKit.h"
#include "content/screens/Shapes.h"
#include "content/screens/desk/Cashier.h"
#include "content/screens/desk/CashierPanels.h"
#include "content/templates/Money.h"
#include "interface/popups/cashier/CashierCounter_Card.h"
#include "interface/popups/cashier/CashierCounter_Cash.h"
#include "platform/core/Format.h"
#include "platform/ui/GroupFader.h"

namespace Orvanstead::Content::CashierPanels {
namespace {

using Kit::At;

// Every slot is inset by this much, so two neighbouring keys stand 6 apart.
constexpr float HALF_GAP = 3;
constexpr float DISPLAY_HEIGHT = 72;

/// Cells of a grid, counted from its top left.
struct Cells {
    // Places and sizes may be fractions: in the wide till a bill takes 2.5 columns and a coin 1.5,
    // which together fill its 4.
    float column;
    float row;
    float columns = 1;
    float rows = 1;
};

/// The part of a panel that holds its keys, ruled differently for each shape of screen.
struct KeyGrid {
    Object& area;
    // Columns and rows that the area is divided into. Cells reaching beyond them land outside the
    // area, as nothing clamps them.
    Vec2 wideCount;
    Vec2 tallCount;

    Object& Slot(const Cells& wide, const Cells& tall) const {
        // The slot carries both layouts and the button merely fills it, so a key's look is
        // independent of the screen's shape.
        return ByCashierShape(Kit::Group(area, "Slot"), Place(wide, wideCount), Place(tall, tallCount));
    }

    Button& Key(std::string name, const Cells& wide, const Cells& tall, const Kit::ButtonLook& look) const {
        return Kit::PushButton(Slot(wide, tall), std::move(name), RectLayout::Fill(), look).button;
    }

    static RectLayout Place(const Cells& cells, Vec2 count) {
        // Rows count down from the top while the layout counts up from the bottom, so the row is
        // flipped. The first bill of the wide till, cells {0, 0, 2.5, 1} in a grid of 4 by 6, gets
        // min {0, 5} and spans (0, 0.83) to (0.625, 1) of the area.
        const Vec2 min{cells.column, count.y - cells.row - cells.rows};
        return RectLayout::Between(min / count, (min + Vec2(cells.columns, cells.rows)) / count, Vec2(HALF_GAP),
                                   Vec2(HALF_GAP));
    }
};

/// On a tall screen it sits in the title band, which leaves the keys their size.
Label& AddDisplay(Object& panel, Object& keys, std::string_view icon) {
    // The outermost keys already keep HALF_GAP from the edge of their area, so the area itself
    // adds only the rest of PADDING.
    constexpr float RIM = PADDING - HALF_GAP;
    Object& display = Kit::Patch(panel, "Display", RectLayout::Fill(), Kit::DISPLAY, 18).GetObject();
    ByCashierShape(display, Kit::Row(Kit::TITLE_BAND + RIM, DISPLAY_HEIGHT, PADDING),
                   At(Anchor::TopRight, {-90, -12}, {320, 66}));
    // Keys made before this call still end up right, since their slots are fractions of the area.
    // The wide layout leaves room for the title band, the readout and 6 more.
    ByCashierShape(keys, Kit::Inset(RIM, RIM, RIM, Kit::TITLE_BAND + DISPLAY_HEIGHT + RIM + 6),
                   Kit::Inset(RIM, RIM, RIM, Kit::TITLE_BAND + RIM));
    Kit::Icon(display, "Icon", At(Anchor::Left, {14, 0}, Vec2(42)), icon);
    return Kit::Readout(display, "_inputDisplay", Kit::Inset(66, 0, 16, 0), 46);
}

Kit::ButtonLook Confirming() { return {.color = Kit::BUY, .text = "OK", .textSize = 38}; }

// Bills and coins each come in this many kinds: rows of the wide till, columns of the tall one.
constexpr float MONEY_KINDS = 5;

/// `place` counts from the largest bill.
Button& AddBill(const KeyGrid& grid, float place, int dollars, EMoneyType type) {
    // Border and figures are shades of this one colour, so they follow when it changes.
    const Color paper = MoneyColor(type);
    const auto bill = Kit::PushButton(grid.Slot({0, place, 2.5F}, {place, 0}), Format("_btnDollar{0}", dollars),
                                      RectLayout::Fill(), {.color = paper, .radius = 12});
    Kit::Group(bill.face, "Border", RectLayout::Fill(6))
        .Add<Image>({.sprite = Shapes::RoundedOutline(), .color = paper.Shaded(0.72F), .borderScale = 0.4F});
    Kit::Group(bill.face, "Oval", At(Anchor::Center, {0, 0}, {98, 56}))
        .Add<Image>({.sprite = Shapes::Circle(), .color = Kit::CARD});
    Kit::Text(bill.face, "Text", RectLayout::Fill(), Format("${0}", dollars), {36, paper.Shaded(0.33F)});
    return bill.button;
}

Button& AddCoin(const KeyGrid& grid, float place, int cents, EMoneyType type) {
    const Color metal = MoneyColor(type);
    const auto coin = Kit::PushButton(grid.Slot({2.5F, place, 1.5F}, {place, 1}), Format("_btnCent{0}", cents),
                                      RectLayout::Fill(), {.color = Kit::WELL, .radius = 12});
    // Edge and disc are equally high, but the edge sits 3 lower and shows beneath as the coin's
    // thickness.
    Kit::Picture(coin.face, "Edge", Kit::Inset(0, 1, 0, 5), Shapes::Circle(), metal.Shaded(0.55F));
    Kit::Picture(coin.face, "Disc", Kit::Inset(0, 4, 0, 2), Shapes::Circle(), metal);
    Kit::Picture(coin.face, "Rim", Kit::Inset(0, 8, 0, 6), Shapes::ThinRing(), metal.Shaded(0.6F));
    Kit::Text(coin.face, "Text", Kit::Inset(0, 2, 0, 0), Format("{0}¢", cents), {28, metal.Shaded(0.28F)});
    return coin.button;
}

}

CashierCounter& Till(Object& panel) {
    using enum EMoneyType;
    Kit::TitledPanel(panel, "Change", "Icons/Cash");
    // Wide, each row pairs a bill with a coin above a last row of action keys; tall, bills, coins
    // and action keys take one row each. The widths in the action row have to add up to the
    // columns: 1.2 + 1 + 1.8 = 4 wide, 1 + 1 + 3 = 5 tall.
    const KeyGrid grid{Kit::Group(panel, "Keys"), {4, MONEY_KINDS + 1}, {MONEY_KINDS, 3}};
    return panel.Add<CashierCounter_Cash>({
        .canvasGroup = panel.Add<GroupFader>(),
        .btnOK = grid.Key("_btnOK", {2.2F, 5, 1.8F}, {2, 2, 3}, Confirming()),
        .inputDisplay = AddDisplay(panel, grid.area, "Icons/Hand"),
        .btnDollar50 = AddBill(grid, 0, 50, Dollar50),
        .btnDollar20 = AddBill(grid, 1, 20, Dollar20),
        .btnDollar10 = AddBill(grid, 2, 10, Dollar10),
        .btnDollar5 = AddBill(grid, 3, 5, Dollar5),
        .btnDollar1 = AddBill(grid, 4, 1, Dollar1),
        .btnCent50 = AddCoin(grid, 0, 50, Cent50),
        .btnCent25 = AddCoin(grid, 1, 25, Cent20),
        .btnCent10 = AddCoin(grid, 2, 10, Cent10),
        .btnCent5 = AddCoin(grid, 3, 5, Cent5),
        .btnCent1 = AddCoin(grid, 4, 1, Cent1),
        .btnUndo = grid.Key("_btnUndo", {1.2F, 5}, {1, 2}, {.icon = "Icons/Undo"}),
        .btnReset = grid.Key("_btnReset", {0, 5, 1.2F}, {0, 2}, {.text = "Clear", .textSize = 26}),
    });
}

CashierCounter& Keypad(Object& panel) {
    Kit::TitledPanel(panel, "Amount", "Icons/Card");
    // Digits, point and backspace use the same cells in both shapes, three columns by four rows.
    // Clear and OK take what is left: the fifth row when wide, the fourth column when tall.
    const KeyGrid grid{Kit::Group(panel, "Keys"), {3, 5}, {4, 4}};
    const auto typing = [&](std::string name, const Cells& cells, std::string text) -> Button& {
        return grid.Key(std::move(name), cells, cells,
                        {.color = Kit::CARD, .text = std::move(text), .textSize = 44, .ink = Palette::NAVY});
    };
    // Kept as a local because the braces below make only the key for 0; the loop fills in the
    // others before the setup is moved into the component.
    CashierCounter_Card::Setup setup{
        .canvasGroup = panel.Add<GroupFader>(),
        .btnOK = grid.Key("_btnOK", {1, 4, 2}, {3, 1, 1, 3}, Confirming()),
        .inputDisplay = AddDisplay(panel, grid.area, "Icons/Coin"),
        .btnNum = {typing("_btnNum0", {1, 3}, "0")},
        .btnDecimal = typing("_btnDecimal", {0, 3}, "."),
        .btnClear = grid.Key("_btnClear", {0, 4}, {3, 0}, {.text = "Clear"}),
        .btnDelete = grid.Key("_btnDelete", {2, 3}, {2, 3}, {.icon = "Icons/Backspace"}),
    };
    for (std::size_t digit = 1; digit < setup.btnNum.size(); ++digit) {
        // Whole-number division sets 1 to 9 in rows of three from the top: 5 gives column 4 % 3 =
        // 1 and row 4 / 3 = 1. For 0 the unsigned subtraction would wrap round, so that key is
        // placed by hand.
        const Vec2 cell((digit - 1) % 3, (digit - 1) / 3);
        setup.btnNum[digit] = typing(Format("_btnNum{0}", digit), {cell.x, cell.y}, ToText(digit));
    }
    return panel.Add<CashierCounter_Card>(std::move(setup));
}

}
