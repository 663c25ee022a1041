/*
 * Builds the vending machine in three states: empty, stocked and wrapped for delivery. Empty joins
 * the body, the fittings and one Cell for each flavour, and Stocked adds six enlarged cans to each
 * shelf. Heights come from ShelfHeight, which the shelves, the cans and the counters share, so
 * they move together. Wrapped draws a closed shape of its own and uses none of the inner parts.
 * The front faces -z, so details on it have a z a little below FRONT.
 */
#include "content/models/VendingCabinet.h"

#include "content/models/Strokes.h"
#include "content/models/Supplies.h"

namespace Orvanstead::Content::VendingCabinet {
namespace {

constexpr int CELLS = FLAVOURS.size();
constexpr float WINDOW_X = 0.16F;
constexpr float WINDOW_WIDTH = COUNTER_SIZE.x;
constexpr float WINDOW_BOTTOM = 0.6F;
constexpr float ROW_PITCH = 0.38F;
// Three rows of 0.38 m put the top at 1.74 m. The column's plates have heights of their own and do
// not follow a change here.
constexpr float WINDOW_TOP = WINDOW_BOTTOM + CELLS * ROW_PITCH;
constexpr float RECESS = 0.2F;
constexpr float COLUMN_X = -0.5F;

// The surface that cans stand on. Cell 0 is the top row: its lower edge is 1.74 - 0.38 = 1.36 m,
// and the counter's height is added to that.
float ShelfHeight(int cell) { return WINDOW_TOP - ROW_PITCH * (cell + 1) + COUNTER_SIZE.y; }

void Body(MeshBuilder& b) {
    const Paint paint = Paint::Glow(CORAL, 0.3F), enamel = Paint::Glow(IVORY, 0.5F);
    const float z = FRONT + RECESS / 2, middle = (WINDOW_BOTTOM + WINDOW_TOP) / 2, height = WINDOW_TOP - WINDOW_BOTTOM;
    // The window is not cut out but left open between solids. The two upright blocks at the front
    // end at x = -0.3 and begin again at 0.62, and the middle of that gap is WINDOW_X. Changing
    // one of them means changing the other numbers too.
    b.Block({0, 0.04F, 0}, {SIZE.x - 0.1F, 0.08F, SIZE.z - 0.1F}, IRON)
        .Box({0, (WINDOW_BOTTOM + 0.07F) / 2, 0}, {SIZE.x, WINDOW_BOTTOM - 0.07F, SIZE.z}, paint, 0.03F)
        .Box({0, (WINDOW_TOP + SIZE.y) / 2, 0}, {SIZE.x + 0.04F, SIZE.y - WINDOW_TOP, SIZE.z + 0.04F}, paint, 0.05F)
        .Block({0, middle, RECESS / 2}, {SIZE.x - 0.04F, height, SIZE.z - RECESS - 0.02F}, enamel)
        .Block({COLUMN_X + 0.01F, middle, z + 0.005F}, {0.38F, height, RECESS + 0.01F}, enamel)
        .Block({0.65F, middle, z + 0.005F}, {0.06F, height, RECESS + 0.01F}, enamel)
        .Plate({0, HEADER_HEIGHT, FRONT - 0.025F}, {1.22F, 0.23F, 0.02F}, 0.1F, Paint::Glow(LAMPLIGHT))
        .Mirrored([&] {
            // Turns the flat discs to face outward from the side, and Mirrored repeats them on the
            // other one.
            b.Push({SIZE.x / 2 - 0.017F, middle, 0}, {0, Facing::EAST, 0});
            InRow(CELLS, 0.24F, [&](float x, int cell) {
                // Using -x as the height sets the discs on a falling diagonal, with radii of 0.16,
                // 0.12 and 0.08 m.
                FlatRound(b, {x, -x, 0}, 0.16F - 0.04F * cell, FLAVOURS[cell].color, 16);
            });
            b.Pop();
        });
    for (const float x : {-0.49F, 0.49F}) FlatStar(b, {x, HEADER_HEIGHT, FRONT - 0.038F}, 0.06F, Paint::Glow(CORAL));
}

void Cell(MeshBuilder& b, int cell) {
    const Color color = FLAVOURS[cell].color;
    // `clear` is the open height between this shelf and the counter strip of the row above.
    const float shelf = ShelfHeight(cell), clear = ROW_PITCH - COUNTER_SIZE.y;
    FlatRect(b, {WINDOW_X, shelf + clear / 2, FRONT + RECESS}, {WINDOW_WIDTH, clear},
             Paint::Glow(Paint::Fade(Lerp(color, IVORY, 0.6F), IVORY)));
    // Its face is 0.01 m behind FRONT, so what is put at CounterPlace lies just before it.
    b.Block({WINDOW_X, shelf - COUNTER_SIZE.y / 2, FRONT + RECESS / 2 + 0.01F}, {COUNTER_SIZE, RECESS},
            Color::Hex(0x141C2B))
        .Floor({WINDOW_X, shelf + 0.002F, FRONT + RECESS / 2 + 0.01F}, {WINDOW_WIDTH, RECESS},
               Paint::Glow(Lerp(color, IVORY, 0.4F)))
        .Plate({COLUMN_X + 0.01F, 1.58F - 0.2F * cell, FRONT}, {0.27F, 0.16F, 0.04F}, 0.06F, Paint::Glow(color, 0.5F))
        .Place(FlavourBadge(cell, 0.062F), {COLUMN_X + 0.01F, 1.58F - 0.2F * cell, FRONT - 0.023F});
}

void Fittings(MeshBuilder& b) {
    b.Plate({COLUMN_X + 0.01F, 0.88F, FRONT + 0.005F}, {0.22F, 0.28F, 0.03F}, 0.04F, BRASS)
        .Plate({WINDOW_X, 0.32F, FRONT}, {0.8F, 0.28F, 0.03F}, 0.07F, IVORY)
        .Plate({WINDOW_X, 0.32F, FRONT - 0.006F}, {0.72F, 0.2F, 0.03F}, 0.05F, Paint::Fade(IRON, NAVY.Shaded(0.5F)))
        .Plate({COLUMN_X + 0.01F, 0.36F, FRONT}, {0.16F, 0.14F, 0.03F}, 0.04F, BRASS);
    // The slots lie 3 mm in front of their plates; level with them they would flicker.
    FlatRect(b, {COLUMN_X + 0.01F, 0.94F, FRONT - 0.013F}, {0.02F, 0.1F}, IRON);
    FlatRect(b, {COLUMN_X + 0.01F, 0.82F, FRONT - 0.013F}, {0.15F, 0.022F}, IRON);
    FlatRect(b, {COLUMN_X + 0.01F, 0.36F, FRONT - 0.018F}, {0.1F, 0.07F}, IRON);
}

}

Vec3 CounterPlace(int cell) { return {WINDOW_X, ShelfHeight(cell) - COUNTER_SIZE.y / 2, FRONT}; }

// Cans 0 to 5 spread evenly about the window's middle, from x = -0.21 to 0.53. At the scale of
// DisplayCan they are 0.13 m wide, so the pitch of 0.148 m leaves about 18 mm between them.
Vec3 CanPlace(int cell, int can) { return {WINDOW_X + 0.148F * (can - 2.5F), ShelfHeight(cell), FRONT + 0.09F}; }

Mesh::Recipe DisplayCan(int cell) {
    return [=](MeshBuilder& b) { b.Place(DrinkCan(cell), Vec3(0), 0, 1.55F); };
}

void Empty(MeshBuilder& b) {
    Body(b);
    Fittings(b);
    for (int cell = 0; cell < CELLS; ++cell) Cell(b, cell);
}

void Stocked(MeshBuilder& b) {
    Empty(b);
    for (int cell = 0; cell < CELLS; ++cell) {
        for (int can = 0; can < 6; ++can) b.Place(DisplayCan(cell), CanPlace(cell, can));
    }
}

void Wrapped(MeshBuilder& b) {
    constexpr Color SHEET = Color::Hex(0xBFDDE6);
    // The sheet ends here, and the coral box below reaches up to 0.53 m, so no gap shows under the
    // hem.
    constexpr float HEM = 0.34F;
    const Paint sheet = Paint::Glow(Shaded(SHEET), 0.35F);
    b.Block({0, 0.04F, 0}, {SIZE.x - 0.1F, 0.08F, SIZE.z - 0.1F}, IRON)
        .Box({0, 0.3F, 0}, {SIZE.x - 0.06F, 0.46F, SIZE.z - 0.06F}, CORAL)
        .Box({0, (SIZE.y + HEM) / 2, 0}, {SIZE.x, SIZE.y - HEM, SIZE.z}, sheet, 0.07F);
    InRow(5, 0.27F, [&](float x, int fold) {
        // Folds lean outward more the farther they are from the middle, up to 2.7 degrees at x =
        // 0.54, and their feet alternate between 0.29 and 0.25 m to give an uneven hem.
        b.Turned({0, 0, x * 5})
            .Cone({x, HEM - 0.05F - 0.04F * (fold % 2), FRONT + 0.06F}, 0.14F, 0.06F, 0.7F, sheet, 8);
    });
    for (const float y : {0.95F, 1.8F}) b.Box(UP * y, {SIZE.x + 0.03F, 0.04F, SIZE.z + 0.06F}, OAK);
}

}
