/*
 * Furnishes one variant of the lobby in the colours and materials of a theme. Each group of
 * furniture is a function that returns props, mostly placed relative to one anchor such as a table
 * or hearth, so that moving the anchor carries the group along. AddLobbyInterior gathers the
 * groups under one child, which the caller can switch as a whole. The theme changes looks and the
 * showpiece but no positions, so obstacles, queue and patrol points fit every variant.
 */
#include "content/scenes/LobbyInterior.h"

#include "content/models/Furniture.h"
#include "content/models/Lamps.h"
#include "content/models/Plants.h"
#include "content/models/Showpieces.h"
#include "content/scenes/LobbyPlan.h"
#include "content/scenes/LobbyShell.h"
#include "content/scenes/Staging.h"
#include "platform/navigation/NavVariant.h"
#include "platform/render/DrawGate.h"

namespace Orvanstead::Content {
namespace {

using namespace LobbyPlan;

constexpr Vec3 POT{0.5F, 1.2F, 0.5F};
constexpr Vec3 ARMCHAIR{1.05F, 0.9F, 0.85F};

// A prop lists its model, place, yaw, size and scale. The plant on the credenza passes a zero size
// merely to reach the scale after it.
std::vector<Prop> BehindTheDesk(const LobbyTheme& theme) {
    constexpr Vec3 CREDENZA{3.4F, 0.95F, 0.45F}, AT{AXIS, 0, NORTH_FACE - 0.26F};
    return {{Cabinet(CREDENZA, theme.wood), AT, Facing::SOUTH, CREDENZA},
            {Books, AT + Vec3(-1.3F, CREDENZA.y, 0)},
            {LeafyPlant(IVORY), AT + Vec3(1.45F, CREDENZA.y, 0), 0, Vec3(0), 0.45F},
            {PottedPalm(BRASS), AT + Vec3(-2.3F, 0, -0.3F), 0, POT, 1.1F},
            {PottedPalm(BRASS), AT + Vec3(2.3F, 0, -0.3F), 0, POT, 1.1F}};
}

std::vector<Prop> PorterCorner(const LobbyTheme& theme) {
    constexpr Vec3 CONSOLE{1.3F, 0.85F, 0.42F}, AT{EAST_FACE - 0.26F, 0, 3.75F};
    // The cart is placed from the north wall and the console from the east wall, so they do not
    // move together.
    return {{LuggageCart, {-1.45F, 0, NORTH_FACE - 0.5F}, Facing::SOUTH, {1.3F, 1.8F, 0.7F}},
            {Table(CONSOLE, theme.wood), AT, Facing::WEST, CONSOLE},
            {FlowerVase(theme.accent, MUSTARD), AT + Vec3(0, CONSOLE.y, 0.4F)},
            {Books, AT + Vec3(0, CONSOLE.y, -0.3F), Facing::WEST}};
}

std::vector<Prop> SofaCorner(const LobbyTheme& theme) {
    constexpr Vec3 TABLE{-9.95F, 0, -5};
    constexpr float TABLE_HEIGHT = 0.45F;
    // The rug's pattern mixes the accent with 45 percent cream, which keeps it paler than its
    // border.
    return {{Rug({3.6F, 2.9F}, Pattern::Lattice(Lerp(theme.accent, CREAM, 0.45F), CREAM, 0.3F), theme.accent),
             TABLE + RIGHT * 0.1F},
            {Sofa(theme.sofa, CREAM), {WEST_FACE + 0.52F, 0, TABLE.z}, Facing::EAST, {2.4F, 0.9F, 0.9F}},
            {Sofa(theme.armchair, MUSTARD, 1), {-8.25F, 0, -5.6F}, 115, ARMCHAIR},
            {RoundTable(0.5F, TABLE_HEIGHT), TABLE, 0, {0.8F, 0.7F, 0.8F}},
            {FlowerVase(theme.armchair, theme.sofa), TABLE + Vec3(-0.1F, TABLE_HEIGHT, -0.12F)},
            {Teacup, TABLE + Vec3(0.2F, TABLE_HEIGHT, 0.2F)},
            {FloorLamp, {WEST_FACE + 0.36F, 0, SOUTH_FACE + 0.38F}, 0, {0.3F, 1.8F, 0.3F}}};
}

std::vector<Prop> Nook(const LobbyTheme& theme) {
    constexpr Vec3 HEARTH{EAST_FACE - 0.35F, 0, -4.5F};
    // The showpiece comes from the theme, but its size is fixed here: a new one has to fit 2 by
    // 1.8 by 0.7.
    return {{theme.showpiece, HEARTH, Facing::WEST, {2, 1.8F, 0.7F}},
            {RoundRug(1.25F, theme.accent, theme.carpet), HEARTH - RIGHT * 1.65F},
            {Sofa(theme.armchair, CREAM, 1), {-1.9F, 0, -5.95F}, 195, ARMCHAIR},
            {LeafyPlant(TERRACOTTA), {EAST_FACE - 0.5F, 0, SOUTH_FACE + 0.6F}, 0, POT, 1.25F}};
}

std::vector<Prop> Partition(const LobbyTheme& theme) {
    // Used for the model and for its size, so the two cannot drift apart.
    constexpr float PLANTER = 2;
    return {
        {SlatScreen(PARTITION_SIZE, theme.accent, Lerp(theme.wood, OAK, 0.75F)), PARTITION},
        {SunburstMirror, PARTITION + Vec3(0, 1.85F, PARTITION_SIZE.z / 2), Facing::NORTH},
        {FramedPicture(Motif::Balloon, {0.9F, 1.1F}), PARTITION + Vec3(0, 1.9F, -PARTITION_SIZE.z / 2)},
        {Planter(PLANTER, IVORY.Shaded(0.92F), theme.sofa), PARTITION - FORWARD * 0.42F, 0, {PLANTER, 0.9F, 0.56F}}};
}

std::vector<Prop> ByTheDoors() {
    // The palms stand 1.85 from the axis, in line with the topiary on the other side of the wall.
    return {{PottedPalm(), {AXIS - 1.85F, 0, SOUTH_FACE + 0.6F}, 0, POT},
            {PottedPalm(), {AXIS + 1.85F, 0, SOUTH_FACE + 0.6F}, 0, POT}};
}

/// From well outside, the doors frame only the middle of the hall.
bool SeesCorners(Vec3 eye) { return std::abs(eye.x - AXIS) + ENTRANCE_SIZE.x / 2 > 0.35F * (LOBBY_SOUTH - eye.z); }

}

Object& AddLobbyInterior(Object& parent, const LobbyTheme& theme) {
    Object& variant = parent.AddChild(theme.name);
    // Sits on the variant itself, whose props differ in look from those of its siblings.
    variant.Add<NavVariant>();
    AddProps(variant, theme.name + "BehindTheDesk", BehindTheDesk(theme));
    AddProps(variant, theme.name + "Partition", Partition(theme));
    AddProps(variant, theme.name + "PorterCorner", PorterCorner(theme));

    // Far down the corridor, the portal hides them too.
    Object& corners = variant.AddChild("Corners");
    // Outside, the eye must be further to the side the further it stands back: at 10 before the
    // south wall, its distance from the axis plus half the doorway must exceed 3.5. Inside the
    // hall the right-hand side of that test is negative, so it always passes and the limit on x
    // alone decides.
    corners.Add<DrawGate>({.isOpen = [](Vec3 eye) { return SeesCorners(eye) && eye.x < 1.5F * CELL_SIZE; }});
    AddProps(corners, theme.name + "SofaCorner", SofaCorner(theme));
    AddProps(corners, theme.name + "Nook", Nook(theme));
    // Takes no theme, and so carries no theme name either.
    AddProps(corners, "ByTheDoors", ByTheDoors());

    AddLobbyShell(variant, theme);
    return variant;
}

}
