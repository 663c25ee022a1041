/*
 * Builds the reception desk and the things on and around it, from the monitor and the bell to the
 * key board and the trash can. ReceptionDesk makes the body and then has DeskFront, DeskBack and
 * the end panels drawn onto it, each written as if it faced negative z and turned into place.
 * DeskBack fills its shelves through ShelfGoods, which uses RoomKey again at a smaller scale.
 * Surfaces laid on others are kept a few millimetres apart so that they do not flicker.
 */
#include "content/models/DeskFittings.h"

#include "content/models/Strokes.h"

namespace Orvanstead::Content {
namespace {

// Shared by the can and its lid, whose pivot depends on it.
constexpr float CAN_RADIUS = 0.3F;

void DeskFront(MeshBuilder& b, Vec3 size) {
    // The face of the body, which ReceptionDesk makes 0.12 shallower than `size`. DeskBack finds
    // its own face in the same way.
    const float front = 0.06F - size.z / 2;
    // The panels have a fixed size and spacing, whatever the desk's width. The outermost edges lie
    // 1.79 from the middle, so the body has to be at least 3.58 wide to carry them.
    InRow(5, 0.76F, [&](float x, int i) {
        Frame(b, {x, 0.48F, front}, {0.54F, 0.48F}, 0.035F, 0.025F, BRASS);
        FlatRect(b, {x, 0.48F, front - 0.004F}, {0.54F, 0.48F}, Paint::Fade(TEAL.Shaded(0.8F), TEAL.Shaded(1.2F)));
        if (i == 2) {
            FlatStar(b, {x, 0.47F, front - 0.01F}, 0.17F, BRASS);
        } else {
            Flat(b, {x, 0.48F, front - 0.01F}, {{0, 0.08F}, {0.05F, 0}, {0, -0.08F}, {-0.05F, 0}}, BRASS);
        }
    });
}

/// What stands on a shelf of the clerk's side whose sill is at `sill`, `kind` telling which.
void ShelfGoods(MeshBuilder& b, Vec3 sill, int kind) {
    // Goods are 0.05 deep, so with this centre they run from 0.005 to 0.055 before the back panel
    // and stay within the boards, which are 0.06 deep.
    constexpr float OUT = -0.03F;
    switch (kind % 5) {
    case 0: {
        // One colour for each of the seven books; a longer row would read past the end.
        static constexpr Color SPINES[] = {TEAL, CORAL, MUSTARD, NAVY, DEEP_LEAF, WINE, TEAL};
        InRow(7, 0.078F, [&](float x, int i) {
            const float height = 0.3F - 0.02F * static_cast<float>(i % 3);
            b.Block(sill + Vec3(x, height / 2, OUT), {0.07F, height, 0.05F}, SPINES[i]);
            FlatRect(b, sill + Vec3(x, height * 0.7F, OUT - 0.026F), {0.044F, 0.06F}, IVORY);
        });
        break;
    }
    case 1:
        for (int i = 0; i < 3; ++i) {
            // Towels 0.07 thick are stacked 0.075 apart, and the middle one is shifted by 0.02 so
            // that the pile looks laid by hand.
            const Vec3 towel = sill + Vec3(0.02F * static_cast<float>(i % 2) - 0.1F, 0.04F + 0.075F * i, OUT);
            b.Box(towel, {0.36F, 0.07F, 0.05F}, i % 2 == 0 ? IVORY : SAND, 0.025F)
                .Block(towel + Vec3(0, 0, -0.026F), {0.36F, 0.012F, 0.002F}, TEAL);
        }
        b.Box(sill + Vec3(0.2F, 0.06F, OUT), {0.16F, 0.12F, 0.05F}, CORAL, 0.02F);
        break;
    case 2:
        b.Plate(sill + Vec3(0, 0.15F, -0.008F), {0.56F, 0.28F, 0.016F}, 0.03F, OAK);
        InRow(4, 0.13F, [&](float x, int i) {
            b.Cylinder(sill + Vec3(x, 0.25F, -0.016F), 0.008F, 0.02F, BRASS, 6);
            // At 0.85 of their size the keys fit below their hooks, in front of the board.
            b.Place(RoomKey(i % 2 == 0 ? CORAL : TEAL), sill + Vec3(x, 0.13F, -0.024F), 0, 0.85F);
        });
        break;
    case 3:
        b.Block(sill + Vec3(-0.12F, 0.025F, OUT), {0.3F, 0.05F, 0.05F}, NAVY)
            .Block(sill + Vec3(-0.12F, 0.062F, OUT), {0.28F, 0.024F, 0.05F}, IVORY)
            .Block(sill + Vec3(-0.12F, 0.09F, OUT), {0.3F, 0.03F, 0.05F}, WINE)
            .Box(sill + Vec3(0.17F, 0.06F, OUT), {0.2F, 0.12F, 0.05F}, IRON, 0.03F)
            .Capsule(sill + Vec3(0.1F, 0.14F, OUT), sill + Vec3(0.24F, 0.14F, OUT), 0.022F, IRON, 8);
        break;
    default:
        InRow(2, 0.28F, [&](float x, int i) {
            b.Box(sill + Vec3(x, 0.11F, OUT), {0.24F, 0.22F, 0.05F}, i == 0 ? SAND : SKY_BLUE, 0.02F);
            FlatRect(b, sill + Vec3(x, 0.14F, OUT - 0.026F), {0.12F, 0.06F}, IVORY);
        });
    }
}

/// The clerk's side: open shelves of what a front desk keeps to hand, in place of a wall of drawer fronts, which is
/// what the view from the desk on a tall screen would end in.
void DeskBack(MeshBuilder& b, Vec3 size) {
    const float front = 0.06F - size.z / 2;
    constexpr Vec2 BAY{0.62F, 0.68F};
    // The bay runs from 0.12 to 0.8, with the upper shelf at 0.49. That leaves 0.31 for goods on
    // top, and the tallest book takes 0.3.
    constexpr float BAY_MIDDLE = 0.46F, SILL = BAY_MIDDLE - BAY.y / 2, SHELF = 0.49F;
    InRow(5, 0.74F, [&](float x, int i) {
        FlatRect(b, {x, BAY_MIDDLE, front - 0.002F}, BAY,
                 Paint::Fade(DARK_WOOD.Shaded(0.55F), DARK_WOOD.Shaded(0.85F)));
        Frame(b, {x, BAY_MIDDLE, front}, BAY, 0.03F, 0.02F, WALNUT.Shaded(1.15F));
        // The board is lowered by half its thickness, so that its top is exactly the height on
        // which the goods are stood.
        for (const float board : {SILL, SHELF})
            b.Block({x, board - 0.012F, front - 0.03F}, {BAY.x, 0.024F, 0.06F}, WALNUT.Shaded(1.2F));
        ShelfGoods(b, {x, SHELF, front}, i);
        // Starting two kinds later keeps a bay from showing the same goods twice. ShelfGoods wraps
        // the number round, so bay 3 asks for 5 and gets the books.
        ShelfGoods(b, {x, SILL, front}, i + 2);
    });
}

}

Mesh::Recipe ReceptionDesk(Vec3 size) {
    return [=](MeshBuilder& b) {
        // The body is smaller than the worktop on all sides, which gives the top its overhang. The
        // planks are laid at exactly `size.y`, so that is the height for placing things on the
        // desk.
        const Vec3 body = size - Vec3(0.12F, 0.08F, 0.12F);
        b.Box({0, body.y / 2, 0}, body, Shaded(WALNUT.Shaded(1.1F)), 0.03F)
            .Box({0, 0.06F, 0}, {size.x - 0.06F, 0.12F, size.z - 0.06F}, DARK_WOOD)
            .Box({0, size.y - 0.08F, 0}, {size.x - 0.05F, 0.04F, size.z - 0.05F}, BRASS)
            .Box({0, size.y - 0.032F, 0}, {size.x, 0.06F, size.z}, WALNUT.Shaded(1.2F), 0.025F)
            .Floor({0, size.y, 0}, {size.x - 0.16F, size.z - 0.16F}, Pattern::Planks(OAK, 0.2F, 2.4F));
        DeskFront(b, size);
        b.Place([&](MeshBuilder& back) { DeskBack(back, size); }, Vec3(0), Facing::NORTH);
        for (const float yaw : {Facing::EAST, Facing::WEST})
            b.Place(
                [&](MeshBuilder& end) {
                    // After a quarter turn the desk's length lies along z, so the end panel is set
                    // out by half of `body.x`.
                    Raised(end, {0, 0.48F, -body.x / 2}, {0.6F, 0.55F}, 0.02F, WALNUT.Shaded(1.15F));
                },
                Vec3(0), yaw);
    };
}

Mesh::Recipe MonitorHousing(Vec2 glass) {
    return [=](MeshBuilder& b) {
        // Adding to both sides of the glass leaves a rim of 0.018 all round it.
        b.Plate({0, 0, 0.022F}, {glass + 0.036F, 0.034F}, 0.025F, Paint::Glow(CREAM, 0.6F))
            .Box({0, 0, 0.05F}, {glass * 0.7F, 0.05F}, CREAM.Shaded(0.92F), 0.024F);
        FlatRect(b, {0, 0, 0.003F}, glass, Paint::Glow(NAVY));
        // Turned about, so that the star faces away from the screen, 2 mm behind the back of the
        // casing.
        b.Push({0, 0, 0.077F}, {0, 180, 0});
        FlatStar(b, Vec3(0), 0.08F, BRASS);
        b.Pop();
    };
}

Mesh::Recipe MonitorStand(float height) {
    return [=](MeshBuilder& b) {
        // `height` should be more than 0.04, where the foot ends, or the outline would double back
        // on itself.
        b.Lathe(Vec3(0), {{0.11F, 0}, {0.1F, 0.015F}, {0.025F, 0.04F}, {0.022F, height}}, BRASS, 14)
            .Shadow(Vec3(0), {0.5F, 0.3F}, 0.25F);
    };
}

void CashMat(MeshBuilder& b) {
    // Plates are made upright, so the mat is tipped onto its back. What was in front is then on
    // top, which puts the teal sheet 2 mm above the brass and leaves a brass border of 0.0125.
    b.Push({0, 0.002F, 0}, {90, 0, 0})
        .Plate(Vec3(0), {0.68F, 0.66F, 0.004F}, 0.05F, BRASS)
        .Plate({0, 0, -0.002F}, {0.655F, 0.635F, 0.004F}, 0.04F, TEAL.Shaded(0.68F))
        .Pop();
}

void ServiceBell(MeshBuilder& b) {
    b.Cone(Vec3(0), 0.085F, 0.075F, 0.022F, NAVY, 12)
        .Dome({0, 0.026F, 0}, {0.072F, 0.066F, 0.072F}, Paint::Fade(BRASS.Shaded(0.8F), LAMPLIGHT), 12)
        .Lathe({0, 0.09F, 0}, {{0.006F, 0}, {0.006F, 0.018F}, {0.018F, 0.022F}, {0, 0.032F}}, BRASS, 6);
}

Mesh::Recipe RoomKey(Color tag) {
    return [=](MeshBuilder& b) {
        b.Extrude({0, -0.06F, 0}, {{0, 0.06F}, {0.042F, 0.01F}, {0.02F, -0.07F}, {-0.02F, -0.07F}, {-0.042F, 0.01F}},
                  0.012F, tag)
            .Rod({0, 0.02F, -0.007F}, {0, 0.02F, 0.007F}, 0.03F, BRASS, 10)
            .Block({0, 0.09F, 0}, {0.016F, 0.11F, 0.01F}, BRASS)
            .Block({0.018F, 0.125F, 0}, {0.024F, 0.034F, 0.008F}, BRASS);
        FlatStar(b, {0, -0.065F, -0.007F}, 0.022F, IVORY);
    };
}

void KeyBoard(MeshBuilder& b) {
    constexpr Vec2 SIZE{2.3F, 0.86F};
    Frame(b, Vec3(0), SIZE, 0.07F, 0.07F, WALNUT);
    FlatRect(b, {0, 0, -0.005F}, SIZE, OAK);
    InRow(2, 0.41F, [&](float y, int row) {
        InRow(8, 0.28F, [&](float x, int column) {
            FlatRect(b, {x, y, -0.01F}, {0.24F, 0.36F}, Paint::Fade(WALNUT, DARK_WOOD.Shaded(0.7F)));
            FlatRound(b, {x, y + 0.09F, -0.02F}, 0.03F, BRASS, 6);
            // Leaves two of the sixteen hooks bare: column 5 in row 0, where 15 % 7 is 1, and
            // column 2 in row 1, where 8 % 7 is 1. The return ends this hook only, after its niche
            // and hook have been drawn.
            if ((column * 3 + row * 2) % 7 == 1) return;
            Flat(b, {x, y - 0.04F, -0.02F},
                 {{0, 0.1F}, {0.05F, 0.02F}, {0.025F, -0.09F}, {-0.025F, -0.09F}, {-0.05F, 0.02F}},
                 (column + row) % 2 == 0 ? CORAL : CREAM);
        });
    });
}

void Computer(MeshBuilder& b) {
    b.Place(MonitorStand(0.3F), {0, 0, 0.14F})
        .Box({0, 0.42F, 0.09F}, {0.8F, 0.54F, 0.07F}, CREAM, 0.03F)
        .Box({-0.04F, 0.015F, -0.17F}, {0.5F, 0.03F, 0.18F}, CREAM, 0.01F)
        .Floor({-0.04F, 0.032F, -0.17F}, {0.45F, 0.135F}, Pattern::Tiles(IVORY, STEEL.Shaded(0.7F), 0.045F))
        .Dome({0.32F, 0, -0.17F}, {0.035F, 0.03F, 0.055F}, CORAL, 8);
    // The casing's front is at 0.055, so the lit screen lies 2 mm before it.
    FlatRect(b, {0, 0.425F, 0.053F}, {0.72F, 0.45F}, Paint::Glow(Paint::Fade(TEAL, TEAL.Shaded(1.45F))));
}

void TrashCanBody(MeshBuilder& b) {
    b.Lathe(Vec3(0), {{0.25F, 0.06F}, {CAN_RADIUS, 0.74F}}, Shaded(STEEL.Shaded(1.08F)), 14)
        .Lathe(Vec3(0), {{0.27F, 0}, {0.27F, 0.07F}, {0.25F, 0.08F}}, BRASS, 14)
        .Lathe({0, 0.72F, 0}, {{CAN_RADIUS, 0}, {0.315F, 0.01F}, {0.315F, 0.06F}, {0.27F, 0.06F}}, BRASS, 14)
        .Disc({0, 0.77F, 0}, Vec2(0.28F), IRON.Shaded(0.5F), 14)
        .Box({0, 0.04F, -0.3F}, {0.16F, 0.03F, 0.14F}, IRON, 0.01F)
        .Shadow(Vec3(0), Vec2(0.9F));
    // The can widens from 0.25 to 0.3 over a height of 0.68, a slope of about 4 degrees. The badge
    // leans by as much to lie along the wall.
    b.Push({0, 0.44F, -0.285F}, {-4, 0, 0});
    FlatRound(b, Vec3(0), 0.13F, LEAF, 14);
    Flat(b, {0, 0, -0.003F}, {{-0.055F, 0.035F}, {0.055F, 0.035F}, {0.04F, -0.08F}, {-0.04F, -0.08F}}, IVORY);
    FlatRect(b, {0, 0.058F, -0.003F}, {0.14F, 0.022F}, IVORY);
    b.Pop();
}

void TrashCanLid(MeshBuilder& b) {
    // The lid's origin is on its edge and not at its centre, so turning it there swings it open
    // like a hinge. To close the can it has to be placed CAN_RADIUS behind the can's middle.
    b.Dome({0, 0, -CAN_RADIUS}, {0.31F, 0.13F, 0.31F}, Shaded(LEAF), 14)
        .Sphere({0, 0.15F, -CAN_RADIUS}, 0.04F, BRASS, 8);
}

}
