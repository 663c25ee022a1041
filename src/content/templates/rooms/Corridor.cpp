/*
 * Builds one cell's length of corridor as two versions, a detailed one for close by and a cheap
 * one for far off. Both lay the floor and ceiling through the same function and differ in paints,
 * lamps and pilasters. The ground to walk on belongs to the cell itself, so it does not depend on
 * which version is drawn.
 */
#include "content/templates/rooms/Corridor.h"

#include <numbers>

#include "content/models/Lamps.h"
#include "content/models/Strokes.h"
#include "content/scenes/Staging.h"
#include "content/templates/rooms/CorridorWall.h"

namespace Orvanstead::Content {
namespace {

using namespace FloorPlan;

// The wall's centre line lies at the corridor's half width, so its face is half a thickness
// nearer.
constexpr float WALL_FACE = CORRIDOR_HALF_WIDTH - WALL_THICKNESS / 2;
constexpr Color CARPET = Color::Hex(0xC4503E);
constexpr Color BOARDS = Color::Hex(0xD9AE78);
/// Twelve diamonds to a cell, so that the pattern runs on from one to the next.
constexpr float LATTICE = CELL_SIZE / 12 / std::numbers::sqrt2_v<float>;
const Paint BEAM = Paint::Glow(Lerp(WALNUT, OAK, 0.45F), 0.3F);

/// Edge to edge, since layers would flicker far down the corridor.
void FloorAndCeiling(MeshBuilder& b, const Paint& carpet, const Paint& boards) {
    // The edge reached so far, measured from the middle. Each call of `strips` lays one strip on
    // either side from here to `to` and then moves the edge, so the calls must go outward. The
    // brass, from 0.72 to 0.76, is 0.04 m wide and centred at 0.74.
    float from = 0.72F;
    b.Floor(Vec3(0), {CELL_SIZE, 2 * from}, carpet);
    const auto strips = [&](float to, const Paint& paint) {
        for (const float side : {-1.0F, 1.0F}) b.Floor({0, 0, side * (from + to) / 2}, {CELL_SIZE, to - from}, paint);
        from = to;
    };
    strips(0.76F, BRASS);
    strips(0.92F, CARPET.Shaded(0.72F));
    strips(CORRIDOR_HALF_WIDTH, boards);
    // The beam straddles the seam at the cell's +x end, reaching 0.2 m into the next cell. Only
    // one end gets a beam, or two would coincide at each seam.
    b.Ceiling(UP * ROW_HEIGHT, {CELL_SIZE, 2 * WALL_FACE}, LitStucco())
        .Block({CELL_SIZE / 2, ROW_HEIGHT - 0.11F, 0}, {0.4F, 0.22F, 2 * WALL_FACE}, BEAM);
}

void NearCorridor(MeshBuilder& b) {
    FloorAndCeiling(b, Pattern::Lattice(CARPET, Lerp(CARPET, BRASS, 0.55F), LATTICE), Pattern::Planks(BOARDS, 0.2F, 2));
    // Lamps half a cell apart keep the same spacing across the seam to the next cell.
    InRow(2, CELL_SIZE / 2, [&](float x, int) {
        b.Place(CeilingLight, {x, ROW_HEIGHT, 0}).Lamp({x, 1, 0}, 2, {0.24F, 0.17F, 0.06F});
    });
    // A pilaster ends 0.2 m below the ceiling and the beam hangs down 0.22 m, so its top is tucked
    // 2 cm into the beam. The occluders stand in for the walls, which are separate models, and run
    // past both ends of the cell.
    for (const float side : {-1.0F, 1.0F}) {
        b.Place(Pilaster(ROW_HEIGHT - 0.2F), {CELL_SIZE / 2, 0, side * WALL_FACE},
                side > 0 ? Facing::SOUTH : Facing::NORTH)
            .Occluder({0, ROW_HEIGHT / 2, side * (WALL_FACE + 0.5F)}, {2 * CELL_SIZE, ROW_HEIGHT, 1});
    }
    // Comes last, once the lamps and occluders are in place.
    b.Bake(0.3F, 0.8F);
}

/// In plain colours, since each pattern is a draw of its own.
void FarCorridor(MeshBuilder& b) {
    // A touch of brass in the carpet makes up for the missing lattice.
    FloorAndCeiling(b, Lerp(CARPET, BRASS, 0.08F), BOARDS.Shaded(0.88F));
    InRow(2, CELL_SIZE / 2, [&](float x, int) {
        b.Lathe({x, ROW_HEIGHT, 0}, {{0, -0.17F}, {0.3F, 0}}, Paint::Glow(LAMPLIGHT), 4);
    });
    for (const float side : {-1.0F, 1.0F}) {
        b.Block({CELL_SIZE / 2, ROW_HEIGHT / 2, side * WALL_FACE}, {0.46F, ROW_HEIGHT, 0.16F},
                Paint::Glow(IVORY, 0.4F));
    }
}

}

void AddCorridor(Object& cell) {
    AddGround(cell, {-CELL_SIZE / 2, -CORRIDOR_HALF_WIDTH}, {CELL_SIZE / 2, CORRIDOR_HALF_WIDTH});
    const CorridorTwins twins(cell);
    AddModel(twins.near, "Corridor", NearCorridor);
    AddModel(twins.far, "FarCorridor", FarCorridor);
}

}
