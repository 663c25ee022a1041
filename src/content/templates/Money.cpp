/*
 * Makes coins and bills out of one table of denominations. A template holds a copy of its row, and
 * when it is run on a root it adds the body, the face, the drop and the `MoneyObject`. The face is
 * SVG text put together from the row's figure and color, painted into a sprite that is registered
 * under the figure and loaded from there afterwards. The color lookup reads the same table by
 * position, so the order of the rows matters as much as what is in them.
 */
#include "content/templates/Money.h"

#include "content/models/Materials.h"
#include "content/scenes/Staging.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/animation/Ease.h"
#include "platform/render/SpriteRenderer.h"

namespace Orvanstead::Content {
namespace {

// The radius does double duty: above 0 it is the size of a coin, and it also picks the drawing,
// the mesh, the fall and the template's name.
struct Denomination {
    EMoneyType type;
    std::string_view figure;
    Color color;
    /// 0 for a bill.
    float radius = 0;
};

constexpr Color COPPER = Color::Hex(0xE0935F);
constexpr Color SILVER = Color::Hex(0xD5DCE3);
constexpr Color GOLD = Color::Hex(0xF4C651);
/// In the order of `EMoneyType`.
constexpr Denomination DENOMINATIONS[] = {
    {EMoneyType::Cent1, "1", COPPER, 0.04F},
    {EMoneyType::Cent5, "5", COPPER, 0.047F},
    {EMoneyType::Cent10, "10", SILVER, 0.047F},
    // The till's key for this coin counts a quarter.
    {EMoneyType::Cent20, "25", SILVER, 0.053F},
    {EMoneyType::Cent50, "50", GOLD, 0.058F},
    {EMoneyType::Dollar1, "$1", Color::Hex(0x9AD69B)},
    {EMoneyType::Dollar5, "$5", Color::Hex(0x9CCBF0)},
    {EMoneyType::Dollar10, "$10", Color::Hex(0xF7D379)},
    {EMoneyType::Dollar20, "$20", Color::Hex(0xF7A892)},
    {EMoneyType::Dollar50, "$50", Color::Hex(0xC9AEE8)},
};
// Twice as wide as high, like the 200 by 100 drawing, so the figure is not stretched.
constexpr Vec2 BILL_SIZE{0.25F, 0.125F};
constexpr float COIN_THICKNESS = 0.012F;

std::string Ink(Color color) {
    const Pixel pixel = Pixel::From(color);
    return "rgb(" + std::to_string(pixel.r) + "," + std::to_string(pixel.g) + "," + std::to_string(pixel.b) + ")";
}

/// A pen stroke in a cell of 24 by 44, from the cell's top left corner.
std::string_view Stroke(char character) {
    // The digits are just those that the table's figures use. What is not listed comes out as the
    // dollar sign, so a figure with a new digit needs a new case.
    switch (character) {
    case '0': return "m12 0c16 0 16 44 0 44c-16 0 -16 -44 0 -44z";
    case '1': return "m4 9l10 -9v44";
    case '2': return "m1 9c3 -14 27 -11 21 7c-2 7 -14 17 -21 28h23";
    case '5': return "m22 0h-18l-2 19c28 -10 29 34 -1 23";
    default: return "m21 9c-24 -12 -26 11 -9 13c17 2 15 25 -10 13m10 -37v48";
    }
}

/// Centred on (`middle`, 50).
std::string Figure(const Denomination& money, int middle) {
    constexpr int ADVANCE = 34;
    // Cells are 24 wide with gaps of 10, and the 5 takes off half of the gap that follows the last
    // one. For "25" around 50, x starts at 50 + 5 - 34 = 21, so the cells cover 21 to 45 and 55 to
    // 79.
    int x = middle + 5 - ADVANCE * static_cast<int>(money.figure.size()) / 2;
    std::string path;
    for (const char character : money.figure) {
        // The absolute M sets the cell's corner, from which the stroke's own relative m then
        // counts. A height of 44 from 28 down ends at 72, which centres it on 50.
        path += "M" + std::to_string(x) + " 28" + std::string(Stroke(character));
        x += ADVANCE;
    }
    return "<path d='" + path +
           "' fill='none' stroke-width='7.5' stroke-linecap='round' stroke-linejoin='round' stroke='" +
           Ink(money.color.Shaded(0.33F)) + "'/>";
}

std::string Drawing(const Denomination& money) {
    const std::string fill = "fill='" + Ink(money.color) + "'",
                      edge = " stroke='" + Ink(money.color.Shaded(0.68F)) + "'";
    if (money.radius > 0)
        return "<svg width='100' height='100'><circle cx='50' cy='50' r='46' stroke-width='4' " + fill + edge + "/>" +
               Figure(money, 50) + "</svg>";
    return "<svg width='200' height='100'><rect x='2' y='2' width='196' height='96' rx='6' stroke-width='3' " + fill +
           edge + "/><path d='M24 11H176L189 24V76L176 89H24L11 76V24Z' fill='none' stroke-width='3'" + edge +
           "/><ellipse cx='100' cy='50' rx='68' ry='35' fill='" + Ink(IVORY) + "'/>" + Figure(money, 100) + "</svg>";
}

Sprite Face(const Denomination& money) {
    const std::string path = "Money/" + std::string(money.figure);
    if (!Sprite::Load(path)) {
        // Holds a copy of the row, so painting does not depend on the reference that was passed
        // in.
        const auto paint = [money] {
            // A drawing that yields no bitmap leaves an empty one instead of failing.
            return Bitmap::FromSvg(Drawing(money), money.radius > 0 ? 128 : 256).value_or(Bitmap());
        };
        Sprite::Register(path, Sprite::Painted(Vec2(100), paint, {}, {.mipmaps = true}));
    }
    return Sprite::Load(path);
}

void Cash(Object& root, const Denomination& money) {
    const bool isCoin = money.radius > 0;
    const Ref<Object> body = root.AddChild("Body");
    if (isCoin) {
        AddModel(*body, "Coin" + std::string(money.figure), [money](MeshBuilder& b) {
            b.Cylinder(Vec3(0), money.radius, COIN_THICKNESS, money.color.Shaded(0.8F), 16);
        });
    }
    // Sprites write no depth, so bills that land on each other do not flicker.
    body->AddChild("Face", UP * (isCoin ? COIN_THICKNESS + 0.001F : 0.001F), {90, 0, 0})
        .Add<SpriteRenderer>({.sprite = Face(money),
                              .size = isCoin ? Vec2(2 * money.radius) : BILL_SIZE,
                              .sortingOrder = isCoin ? 2 : 1});

    // `left` runs from 1 to 0, so the body ends flat on the origin. A coin speeds up as it falls,
    // a bill slows down: halfway through, a coin has 0.75 of the way left and is 0.165 up, a bill
    // 0.25 and 0.055. Only the body moves, which leaves the root's own position to its owner.
    const auto drop = [body, isCoin](const Playhead& at) {
        const float left = 1 - Eased(isCoin ? Ease::InQuad : Ease::OutQuad, at.progress);
        body->SetLocalPosition(UP * 0.22F * left);
        body->SetLocalEulerAngles(Vec3(isCoin ? 180 : 25, 50, 0) * left);
    };
    root.Add<AnimationPlayer>({.clip = {.length = 0.25F, .pose = drop}, .playsAutomatically = true});
    root.Add<MoneyObject>({.type = money.type});
}

}

// Works only while the rows stand in the order of the enumerators, counted from 0. There is no
// check of the range.
Color MoneyColor(EMoneyType type) { return DENOMINATIONS[static_cast<std::size_t>(type)].color; }

std::vector<MoneyObjectInfo> MoneyTemplates() {
    std::vector<MoneyObjectInfo> templates;
    for (const Denomination& money : DENOMINATIONS)
        templates.push_back(
            {money.type, {money.radius > 0 ? "Coin" : "Bill", [money](Object& root) { Cash(root, money); }}});
    return templates;
}

}
