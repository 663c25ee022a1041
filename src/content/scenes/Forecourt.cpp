/*
 * Lays out the court between the street and the hotel doors, with its hedges, garden, paving and
 * unseen bounds, and sets up the trigger that tells outside from inside. BuildForecourt hangs the
 * court from the foot of the doors, so here z is 0 at the facade and -DEPTH at the street. The
 * prop builders take a side of -1 or 1 and multiply x by it, so one description serves west and
 * east. The hotel front, the entrance and the switcher hang from the root instead and use the
 * lobby plan's own coordinates.
 */
#include "content/scenes/Forecourt.h"

#include "content/models/Plants.h"
#include "content/models/Street.h"
#include "content/models/Walls.h"
#include "content/scenes/HotelFront.h"
#include "content/scenes/LobbyPlan.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/Staging.h"
#include "platform/render/DrawGate.h"
#include "state/scene/HotelEnvironmentSwitcher.h"

namespace Orvanstead::Content {
namespace {

using namespace LobbyPlan;

// The court is laid out from the foot of the doors, and is the same to the left as to the right.
constexpr float DEPTH = FACADE - FORECOURT_SOUTH;
constexpr float HEDGE_HEIGHT = 2.5F;
constexpr float HEDGE_X = FORECOURT_HALF_WIDTH + 0.45F;
/// Guests use the gap between these two in each hedge.
constexpr float GATE_NEAR = -1.5F;
constexpr float GATE_FAR = -3.3F;
constexpr float GARDEN_WIDTH = 15;

void Paving(MeshBuilder& b) {
    constexpr float CARPET_LENGTH = 6.4F, LAWN_WIDTH = 120;
    const float half = HEDGE_X + 2.5F;
    // Runs from -DEPTH to 0.1 behind the foot of the doors, so that no gap shows at the threshold.
    b.Floor({0, 0, (0.1F - DEPTH) / 2}, {2 * half, DEPTH + 0.1F},
            Pattern::Bricks(Color::Hex(0xE9D3B0), Color::Hex(0xCDB48F), {0.8F, 0.5F}))
        .Place(Rug({2.3F, CARPET_LENGTH}, Color::Hex(0xC5503F), WINE.Shaded(0.85F)), FORWARD * (-CARPET_LENGTH / 2))
        .Mirrored([&] {
            // Half its own width beyond the paving's edge, so the lawn begins exactly where the
            // bricks end.
            b.Floor({half + LAWN_WIDTH / 2, 0, -DEPTH / 2}, {LAWN_WIDTH, DEPTH}, LEAF)
                .Shadow({FORECOURT_HALF_WIDTH, 0, (GATE_FAR - DEPTH) / 2}, {1.3F, DEPTH + GATE_FAR + 0.5F});
        });
}

// `from` is the end nearer the hotel and must be the greater, or the length turns negative: 0 to
// -1.5 gives a hedge 1.5 long, centred at -0.75.
Prop HedgeAlongZ(float x, float from, float to) {
    const Vec3 size{0.9F, HEDGE_HEIGHT, from - to};
    return {Hedge(size), {x, 0, (from + to) / 2}, 0, size};
}

/// `side` is -1 or 1.
std::vector<Prop> Hedges(float side) {
    // The arch is 0.8 longer than the gate and so rests on the hedge at both ends. It is listed
    // without a size, unlike the hedges, since guests walk beneath it.
    constexpr Vec3 ARCH{1.1F, 0.7F, GATE_NEAR - GATE_FAR + 0.8F}, FRONT{GARDEN_WIDTH, HEDGE_HEIGHT, 0.6F};
    return {HedgeAlongZ(side * HEDGE_X, 0, GATE_NEAR),
            HedgeAlongZ(side * HEDGE_X, GATE_FAR, -DEPTH),
            HedgeAlongZ(side * (HEDGE_X + 2.7F), 0, -7.2F),
            {Hedge(ARCH), {side * HEDGE_X, HEDGE_HEIGHT, (GATE_NEAR + GATE_FAR) / 2}},
            {Hedge(FRONT), {side * (HEDGE_X + GARDEN_WIDTH / 2), 0, -DEPTH - 0.15F}, 0, FRONT}};
}

std::vector<Prop> ByTheWall(float side) {
    return {{Topiary(), {side * 1.85F, 0, -0.5F}, 0, {0.6F, 1.7F, 0.6F}},
            {Planter(2.4F, TERRACOTTA, CORAL), {side * (WINDOW_OFFSET + 0.1F), 0, -0.36F}, 0, {2.4F, 0.9F, 0.56F}}};
}

// The bench's yaw is multiplied by `side` as well, which turns both benches toward the middle of
// the court.
std::vector<Prop> Garden(float side) {
    return {{StreetLamp, {side * 4.2F, 0, -3.2F}, 0, {0.3F, 3, 0.3F}},
            {Bench, {side * 6.7F, 0, -5}, side * Facing::WEST, {1.7F, 0.9F, 0.6F}},
            {Tree(side < 0 ? LEAF : Color::Hex(0xF7B2BE)), {side * 6.1F, 0, -7.6F}, 0, {0.5F, 3, 0.5F}},
            {Planter(2.2F, IVORY.Shaded(0.92F), MUSTARD), {side * 3.2F, 0, 0.3F - DEPTH}, 0, {2.2F, 0.9F, 0.56F}},
            {Bollards(2.2F), {side * 5.7F, 0, 0.2F - DEPTH}}};
}

/// Unseen walls at the street and in the gates, which stop the player alone.
void AddBounds(Object& court) {
    const auto bar = [&](Vec3 centre, Vec3 size) {
        court.Add<Collider>({.shape = Shape::Box(size), .center = centre});
    };
    bar({0, 3, -DEPTH}, {2 * HEDGE_X, 6, 0.8F});
    for (const float side : {-1.0F, 1.0F}) {
        // Spans the whole depth, gate included, where the hedges themselves leave a gap.
        bar({side * HEDGE_X, 3, -DEPTH / 2}, {0.9F, 6, DEPTH});
        // The centre is chosen so that the inner end falls at half the entrance's width, which
        // leaves the doorway open.
        AddObstacle(court, {side * (ENTRANCE_SIZE.x + HEDGE_X + GARDEN_WIDTH) / 2, 2, 0.05F},
                    {HEDGE_X + GARDEN_WIDTH, 4, 0.1F});
    }
    // Wider to the east than to the west: guests appear 1.9 beyond the court's half width on one
    // side but leave 9 beyond it on the other, and both places need ground.
    AddGround(court, {-HEDGE_X - 2.5F, -DEPTH}, {HEDGE_X + GARDEN_WIDTH, 0.2F});
}

HotelEnvironmentSwitcher& AddSwitcher(Object& root) {
    Object& outside = root.AddChild("EnvironmentSwitcher");
    // It ends a body's radius short of the wall, so the front is shown exactly while the eye is before it.
    constexpr float REACH = DEPTH - 0.2F;
    // This object has no offset of its own, so the box is placed by AXIS and FORECOURT_SOUTH and
    // not from the doors.
    outside.Add<Collider>({.shape = Shape::Box({2 * HEDGE_X, 6, REACH}),
                           .center = {AXIS, 2, FORECOURT_SOUTH + REACH / 2},
                           .role = ColliderRole::Trigger});
    return outside.Add<HotelEnvironmentSwitcher>({
        .hotelOutside = AddHotelFront(root),
        .outsidePos = outside.AddChild("OutsidePos", ARRIVAL, {-7, 0, 0}),
        .insidePos = outside.AddChild("InsidePos", DESK + Vec3(2.1F, 0, -3.2F), {3, -28, 0}),
    });
}

}

void BuildForecourt(Object& root, SceneParts& parts) {
    Object& court = root.AddChild("Forecourt", {AXIS, 0, FACADE});
    court.Add<DrawGate>({.isOpen = SeesOutdoors, .openings = OutdoorsOpenings});
    AddBounds(court);
    AddEntrance(root);
    parts.main.hotelEnvironmentSwitcher = AddSwitcher(root);

    Object& underTheSills = court.AddChild("UnderTheSills");
    // Deeper in the hall than this, the wall below the windows hides the planters and topiary.
    underTheSills.Add<DrawGate>({.isOpen = [](Vec3 eye) { return eye.z < LOBBY_SOUTH + 2.5F; }});
    // The first pair names std::string outright, which sets the type for both and lets `name` be
    // joined to the suffixes.
    for (const auto& [name, side] : {std::pair{std::string("West"), -1.0F}, {"East", 1.0F}}) {
        AddProps(underTheSills, name + "Planters", ByTheWall(side));
        AddProps(court, name + "Garden", Garden(side));
        AddProps(court, name + "Hedges", Hedges(side));
    }
    AddModel(court, "Rope", Bollards(3.4F), FORWARD * (0.2F - DEPTH));
    AddModel(court, "Paving", Paving);
}

}
