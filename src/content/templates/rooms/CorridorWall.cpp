/*
 * Gives a slot its corridor wall with a doorway, in a near and a far version, and the solids that
 * stop walkers. The near version has the opening cut out, casings on both faces and, if the
 * doorway leaves room, a picture between two sconces; the far one is flat bands and a raised
 * panel. Solids go on the slot itself, so they hold whichever version is drawn.
 */
#include "content/templates/rooms/CorridorWall.h"

#include "content/models/Lamps.h"
#include "content/models/Pictures.h"
#include "content/models/Strokes.h"
#include "content/scenes/Staging.h"

namespace Orvanstead::Content {
namespace {

using namespace FloorPlan;

constexpr float HALF_CELL = CELL_SIZE / 2;
constexpr float FACE = -WALL_THICKNESS / 2;
constexpr float PICTURE_X = 2.2F;
constexpr float SCONCE_SPREAD = 1.05F;
constexpr float SCONCE_HEIGHT = 1.95F;
constexpr Vec2 PICTURE_SIZE{1, 0.72F};
constexpr int MOTIF_COUNT = 5;
constexpr Color PAPER = Color::Hex(0xF8E4C0);
constexpr Color PAPER_STRIPE = Color::Hex(0xF1D8AE);

// The doorway's right edge must lie left of 2.2 - 1.05 - 0.4 = 0.75 m, which keeps 0.4 m between
// it and the left sconce. A doorway 1.4 m wide at x = 0 ends at 0.7 and gets a picture; one 1.6 m
// wide ends at 0.8 and does not.
bool HasPicture(const Doorway& doorway) { return doorway.x + doorway.size.x / 2 < PICTURE_X - SCONCE_SPREAD - 0.4F; }

void NearWall(MeshBuilder& b, const Doorway& doorway) {
    // The opening is measured along the wall from its start at -HALF_CELL, hence the shift of
    // `doorway.x`.
    DressedWall(b, {-HALF_CELL, FACE}, {HALF_CELL, FACE}, ROW_HEIGHT, CorridorStyle(),
                {{HALF_CELL + doorway.x, doorway.size.x, doorway.size.y}});
    b.Place(DoorCasing(doorway.size, doorway.casing), {doorway.x, 0, FACE})
        .Place(DoorCasing(doorway.size, doorway.casing), {doorway.x, 0, -FACE}, Facing::NORTH);
    if (HasPicture(doorway)) {
        for (const float side : {-1.0F, 1.0F}) b.Place(Sconce, {PICTURE_X + SCONCE_SPREAD * side, SCONCE_HEIGHT, FACE});
    }
    // These stand for the floor and the ceiling, which are not part of this mesh. Their near sides
    // lie at heights 0 and ROW_HEIGHT, and they must be in before the bake.
    for (const float y : {-0.5F, ROW_HEIGHT + 0.5F}) b.Occluder({0, y, -2}, {2 * CELL_SIZE, 1, 4});
    b.Bake(0.3F, 0.5F);
}

/// So far off, a wall is seen at such a slant that only its bands of colour and what juts out of it show.
void FarWall(MeshBuilder& b, const Doorway& doorway) {
    const WallStyle style = CorridorStyle();
    const auto band = [&](float bottom, float top, const Paint& paint) {
        FlatRect(b, {0, (bottom + top) / 2, FACE}, {CELL_SIZE, top - bottom}, paint);
    };
    // The bands meet edge to edge from the floor up, so no two lie in the same plane and flicker.
    // The paper's band is the mean of its two stripes.
    band(0, 0.16F, style.trim);
    band(0.16F, style.wainscotHeight, style.wainscot);
    band(style.wainscotHeight, ROW_HEIGHT - 0.2F, Lerp(PAPER, PAPER_STRIPE, 0.5F));
    band(ROW_HEIGHT - 0.2F, ROW_HEIGHT, Paint::Glow(style.trim, 0.4F));
    // Adds 0.15 m at either side and 0.2 m on top. The panel is solid, so from afar the doorway is
    // a block of the casing's colour.
    const Vec2 casing = doorway.size + Vec2(0.3F, 0.2F);
    Raised(b, {doorway.x, casing.y / 2, FACE}, casing, 0.06F, doorway.casing);
}

void AddSolids(Object& slot, const Doorway& doorway) {
    // One box from each end of the cell to the doorway's edge. The doorway must lie within the
    // cell, or a box would get a negative width.
    const auto add = [&](float from, float to) {
        AddObstacle(slot, {(from + to) / 2, ROW_HEIGHT / 2, 0}, {to - from, ROW_HEIGHT, WALL_THICKNESS});
    };
    const float left = doorway.x - doorway.size.x / 2, right = doorway.x + doorway.size.x / 2;
    add(-HALF_CELL, left);
    add(right, HALF_CELL);
}

/// Neighbours and opposites never show the same.
void AddPicture(Object& near) {
    const Vec3 place = near.Position();
    // One cell further along adds 2 and the opposite side adds 1, and neither is a multiple of 5.
    // One cell from x = 0 the two sides get 2 and 3; three cells away 6 and 7 wrap round to 1 and
    // 2. The absolute value keeps the remainder from going negative.
    const int motif = (2 * static_cast<int>(std::abs(place.x) / CELL_SIZE) + (place.z < 0 ? 1 : 0)) % MOTIF_COUNT;
    AddModel(near, "CorridorPicture" + std::to_string(motif), FramedPicture(static_cast<Motif>(motif), PICTURE_SIZE),
             {PICTURE_X, 1.85F, FACE});
}

}

WallStyle CorridorStyle() { return {.paper = Pattern::Stripes(PAPER, PAPER_STRIPE, 0.2F), .panelWidth = 1}; }

// The recipes copy the doorway. As the meshes are shared by name, slots with different doorways
// need different names.
CorridorTwins AddCorridorWall(Object& slot, const std::string& name, const Doorway& doorway) {
    const CorridorTwins twins(slot);
    AddModel(twins.near, name + "CorridorWall", [=](MeshBuilder& b) { NearWall(b, doorway); });
    AddModel(twins.far, name + "FarCorridorWall", [=](MeshBuilder& b) { FarWall(b, doorway); });
    if (HasPicture(doorway)) AddPicture(twins.near);
    AddSolids(slot, doorway);
    return twins;
}

}
