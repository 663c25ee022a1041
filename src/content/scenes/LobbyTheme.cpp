/*
 * Defines the lobby variants as plain data: colours, patterns, a picture motif and the recipes for
 * the ceiling lamp and the showpiece. LobbyThemes builds the whole list afresh on every call, so a
 * caller may change its copy freely.
 */
#include "content/scenes/LobbyTheme.h"

#include "content/models/Lamps.h"
#include "content/models/Showpieces.h"

namespace Orvanstead::Content {
namespace {

// The name becomes the prefix of the model names in AddLobbyShell, so no two themes may share one.
// Designated initializers have to follow the order in which LobbyTheme declares its fields.
LobbyTheme Classic() {
    return {.name = "Classic",
            .walls = {.paper = Pattern::Stripes(Color::Hex(0xF9E6C4), Color::Hex(0xF3DAB0), 0.2F), .wainscot = TEAL},
            .floor = Pattern::Checker(Color::Hex(0xF7ECD8), Color::Hex(0xDDBB90), 0.7F).Turned(45),
            .wood = WALNUT,
            .accent = TEAL.Shaded(0.82F),
            .carpet = Color::Hex(0xC5503F),
            .sofa = CORAL,
            .armchair = TEAL.Shaded(1.1F),
            .ceilingLamp = Chandelier,
            .showpiece = Fireplace,
            .motif = Motif::Sunset};
}

// Sets its own panelWidth; the other themes leave that to WallStyle's default.
LobbyTheme Riviera() {
    return {.name = "Riviera",
            .walls = {.paper = Pattern::Dots(Color::Hex(0xD5EEE6), IVORY, 0.3F),
                      .wainscot = Color::Hex(0xEBE2D0),
                      .panelWidth = 0.45F},
            .floor = Pattern::Planks(Color::Hex(0xDDB27C), 0.26F, 2.2F),
            .wood = OAK,
            .accent = CORAL.Shaded(0.92F),
            .carpet = Color::Hex(0x3C93B5),
            .sofa = Color::Hex(0x5AA9CC),
            .armchair = MUSTARD,
            .ceilingLamp = RattanPendants,
            .showpiece = Aquarium,
            .motif = Motif::Sailboat};
}

// The one theme that sets the trim, which colours the pilasters and window frames as well as the
// walls.
LobbyTheme Grand() {
    return {.name = "Grand",
            .walls = {.paper = Pattern::Lattice(Color::Hex(0x3A4F78), Color::Hex(0x8E8668), 0.42F),
                      .wainscot = WALNUT,
                      .trim = CREAM},
            .floor = Pattern::Checker(CREAM, Color::Hex(0x55627C), 0.8F),
            .wood = DARK_WOOD.Shaded(1.2F),
            .accent = WINE.Shaded(0.85F),
            .carpet = WINE.Shaded(0.9F),
            .sofa = DEEP_LEAF,
            .armchair = WINE,
            .ceilingLamp = TieredChandelier,
            .showpiece = Piano,
            .motif = Motif::Mountains};
}

}

// An initializer list hands out its elements as const, so each theme is copied into the vector.
std::vector<LobbyTheme> LobbyThemes() { return {Classic(), Riviera(), Grand()}; }

}
