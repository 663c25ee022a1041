/*
 * Builds dressed walls, and the trim, windows, curtains and rugs that go with them. DressedWall
 * sets up a frame with x along the wall, its face at z = 0 and the viewer on the -z side, then
 * splits the wall at its openings into stretches for Cover, Wainscot and Moulding to fill. The
 * other public functions copy their arguments into a recipe, which draws only when it is run with
 * a builder.
 */
#include "content/models/Walls.h"

#include "content/models/Strokes.h"

namespace Orvanstead::Content {
namespace {

constexpr float SKIRTING = 0.16F;
constexpr float RUG_HEIGHT = 0.012F;

/// A piece of a wall's length, in the wall's own frame.
struct Stretch {
    float from;
    float to;

    float Middle() const { return (from + to) / 2; }
    float Length() const { return to - from; }
};

/// Woodwork keeps its colour in the corners, where baked shade would turn it grey.
Paint Gloss(Color color) { return Paint::Glow(color, 0.4F); }

// Draws nothing unless top lies above bottom, and DressedWall relies on that: a door asks for
// paper from the wainscot's height, say 1, up to its own bottom at 0.
void Cover(MeshBuilder& b, Stretch stretch, float bottom, float top, const Paint& paint, float proud = 0) {
    if (top > bottom) b.Wall({stretch.from, -proud}, {stretch.to, -proud}, bottom, top, paint);
}

void Moulding(MeshBuilder& b, Stretch stretch, float bottom, float top, float proud, Color color) {
    constexpr float EYE_LEVEL = 1.6F;
    const Paint paint = Gloss(color);
    Cover(b, stretch, bottom, top, paint, proud);
    // Only the edge that shows from eye level is closed: the top of a skirting, but the underside
    // of a cornice.
    if (top < EYE_LEVEL) {
        b.Floor({stretch.Middle(), top, -proud / 2}, {stretch.Length(), proud}, paint);
    } else {
        b.Ceiling({stretch.Middle(), bottom, -proud / 2}, {stretch.Length(), proud}, Gloss(color.Shaded(0.88F)));
    }
}

void Wainscot(MeshBuilder& b, Stretch stretch, const WallStyle& style) {
    const float top = style.wainscotHeight;
    Moulding(b, stretch, 0, SKIRTING, 0.03F, style.trim);
    Cover(b, stretch, SKIRTING, top, style.wainscot);
    Moulding(b, stretch, top - 0.07F, top, 0.035F, style.trim);
    // Half a panel is the least that rounds up to one, so this test also keeps count, a divisor
    // below, from being 0.
    if (style.panelWidth <= 0 || stretch.Length() < style.panelWidth / 2) return;

    // Panels stretch or shrink to fill the length: 3 m at 0.8 m gives 3.75, hence 4 panels of 0.75
    // m.
    const int count = static_cast<int>(std::lround(stretch.Length() / style.panelWidth));
    const float pitch = stretch.Length() / count;
    InRow(count, pitch, [&](float x, int) {
        // The centre is halfway between the top of the skirting and the foot of the rail. With top
        // at 1, a panel runs from 0.245 to 0.845.
        Raised(b, {stretch.Middle() + x, (top + 0.09F) / 2, 0}, {pitch - 0.14F, top - 0.4F}, 0.02F,
               style.wainscot.Shaded(1.08F));
    });
}

void Drape(MeshBuilder& b, Vec2 size, Color color) {
    constexpr int FOLDS = 6;
    const float edge = size.x / 2, tie = -size.y * 0.62F;
    // How far the cloth reaches in from the edge, at each height.
    const Vec2 rows[] = {
        {size.x * 0.27F, 0}, {size.x * 0.21F, tie * 0.6F}, {size.x * 0.1F, tie}, {size.x * 0.13F, -size.y}};
    // Fold 0 is the outer edge, and every other point lies 8 cm further forward, which makes the
    // pleats. A width of 1.2 m reaches in 0.324 m at the rod and 0.12 m at the tie.
    const auto point = [&](Vec2 row, int fold) {
        return Vec3(edge - row.x * fold / FOLDS, row.y, fold % 2 == 0 ? -0.07F : -0.15F);
    };
    for (size_t row = 0; row + 1 < std::size(rows); ++row) {
        for (int fold = 0; fold < FOLDS; ++fold) {
            b.Polygon({point(rows[row], fold + 1), point(rows[row], fold), point(rows[row + 1], fold),
                       point(rows[row + 1], fold + 1)},
                      color.Shaded(fold % 2 == 0 ? 1.0F : 0.84F));
        }
    }
    b.Block({edge - size.x * 0.05F, tie, -0.085F}, {size.x * 0.1F + 0.03F, 0.06F, 0.17F}, BRASS);
}

/// Four strips round a rectangle of `inner`, so that nothing is drawn twice.
void Border(MeshBuilder& b, Vec2 inner, float width, Color color) {
    for (const float side : {-1.0F, 1.0F}) {
        b.Floor({side * (inner.x + width) / 2, RUG_HEIGHT, 0}, {width, inner.y}, color)
            .Floor({0, RUG_HEIGHT, side * (inner.y + width) / 2}, {inner.x + 2 * width, width}, color);
    }
}

}

void DressedWall(MeshBuilder& b, Vec2 left, Vec2 right, float height, const WallStyle& style,
                 const std::vector<Opening>& openings) {
    const Vec2 run = right - left;
    const Stretch whole{0, Length(run)};
    // Turns +x onto the run from left to right. The y of a Vec2 is the world's z here, hence the
    // minus: a run of (0, 3) gives -90 degrees.
    b.Push({left.x, 0, left.y}, {0, Degrees(std::atan2(-run.y, run.x)), 0});

    // Paper and wainscot keep separate starts because a window breaks only the paper. In a 5 m
    // wall with a door from 0.5 to 1.5 and a window from 3 to 4, paper fills 0 to 0.5, 1.5 to 3
    // and 4 to 5, but wainscot 0 to 0.5 and 1.5 to 5. Openings out of order would give stretches
    // that run backwards.
    float paperFrom = 0, wainscotFrom = 0;
    for (const Opening& opening : openings) {
        const Stretch hole{opening.at - opening.width / 2, opening.at + opening.width / 2};
        Cover(b, {paperFrom, hole.from}, style.wainscotHeight, height, style.paper);
        Cover(b, hole, style.wainscotHeight, opening.bottom, style.paper);
        Cover(b, hole, opening.top, height, style.paper);
        paperFrom = hole.to;
        if (opening.bottom > 0) continue;
        Wainscot(b, {wainscotFrom, hole.from}, style);
        wainscotFrom = hole.to;
    }
    Cover(b, {paperFrom, whole.to}, style.wainscotHeight, height, style.paper);
    Wainscot(b, {wainscotFrom, whole.to}, style);
    Moulding(b, whole, height - 0.2F, height - 0.1F, 0.05F, style.trim);
    Moulding(b, whole, height - 0.1F, height, 0.12F, style.trim);
    b.Pop();
}

Mesh::Recipe Pilaster(float height, Color color) {
    return [=](MeshBuilder& b) {
        b.Block({0, height / 2, -0.035F}, {0.46F, height - 0.6F, 0.07F}, Gloss(color));
        InRow(3, 0.1F, [&](float x, int) {
            FlatRect(b, {x, height / 2 - 0.05F, -0.074F}, {0.028F, height - 1.1F}, Gloss(color.Shaded(0.86F)));
        });
        b.Block({0, 0.16F, -0.05F}, {0.56F, 0.32F, 0.1F}, Gloss(color))
            .Block({0, height - 0.47F, -0.045F}, {0.53F, 0.05F, 0.09F}, BRASS)
            .Block({0, height - 0.17F, -0.07F}, {0.6F, 0.34F, 0.14F}, Gloss(color));
    };
}

Mesh::Recipe DoorCasing(Vec2 size, Color color, float reveal) {
    return [=](MeshBuilder& b) {
        constexpr float WIDTH = 0.16F, PROUD = 0.06F, LAP = 0.01F;
        // The casing spans from PROUD before the wall's face to `reveal` behind it: with 0.1, z
        // runs from -0.06 to 0.1.
        const float depth = reveal + PROUD, z = (reveal - PROUD) / 2;
        // LAP brings the casing 1 cm into the opening on three sides, and the jambs stop just
        // where the lintel's underside begins.
        b.Mirrored([&] {
             b.Block({(size.x + WIDTH) / 2 - LAP, (size.y - LAP) / 2, z}, {WIDTH, size.y - LAP, depth}, color);
         })
            .Block({0, size.y + WIDTH / 2 - LAP, z}, {size.x + 2 * (WIDTH - LAP), WIDTH, depth}, color)
            .Block({0, size.y + WIDTH + 0.02F, -0.05F}, {size.x + 0.44F, 0.06F, 0.1F}, color.Shaded(1.08F));
    };
}

Mesh::Recipe WindowFrame(Vec2 size, Color color, int columns) {
    return [=](MeshBuilder& b) {
        Frame(b, {0, 0, -0.012F}, size - 0.02F, 0.11F, 0.05F, color);
        InRow(columns - 1, size.x / columns, [&](float x, int) { b.Block({x, 0, 0}, {0.05F, size.y, 0.06F}, color); });
        b.Block({0, size.y * 0.22F, 0}, {size.x, 0.05F, 0.05F}, color)
            .Block({0, -size.y / 2 - 0.025F, -0.05F}, {size.x + 0.3F, 0.06F, 0.16F}, color);
    };
}

Mesh::Recipe PaintedView(Vec2 size) {
    return [=](MeshBuilder& b) {
        // Lets the shapes below use -1 to 1 at any size, while z stays in metres. Overlapping
        // layers are 3 mm apart, so the nearer one covers the other.
        b.Push(Vec3(0), Vec3(0), {size / 2.0F, 1});
        FlatRect(b, {0, 0, -0.003F}, Vec2(2), Paint::Glow(Paint::Fade(Color::Hex(0xF2F3E4), Color::Hex(0x7FC2EE))));
        Flat(b, {-0.3F, 0.45F, -0.006F}, {{-0.35F, 0}, {-0.25F, 0.12F}, {0, 0.2F}, {0.24F, 0.13F}, {0.36F, 0}},
             Paint::Glow(Color::White()));
        Flat(b, {0, -1, -0.006F}, {{-1, 0}, {-1, 0.62F}, {-0.55F, 0.72F}, {0, 0.58F}, {0.7F, 0}},
             Paint::Glow(Color::Hex(0xA5D3AE)));
        Flat(b, {0, -1, -0.009F}, {{-0.7F, 0}, {0.1F, 0.44F}, {0.6F, 0.54F}, {1, 0.48F}, {1, 0}},
             Paint::Glow(Color::Hex(0x7CC087)));
        b.Pop();
    };
}

Mesh::Recipe Curtains(Vec2 size, Color color) {
    return [=](MeshBuilder& b) {
        b.Rod({-size.x / 2 - 0.08F, 0, -0.11F}, {size.x / 2 + 0.08F, 0, -0.11F}, 0.028F, BRASS, 6).Mirrored([&] {
            b.Sphere({size.x / 2 + 0.1F, 0, -0.11F}, 0.055F, BRASS, 6);
            Drape(b, size, color);
        });
    };
}

Mesh::Recipe Rug(Vec2 size, const Paint& field, Color border, Color piping) {
    return [=](MeshBuilder& b) {
        constexpr float BAND = 0.16F, LINE = 0.04F;
        // A rug of 2 by 1.4 m gets a field of 1.6 by 1, piping out to 1.68 by 1.08, and the border
        // takes the rest. Sides must exceed 0.4 m.
        const Vec2 inner = size - 2 * (BAND + LINE);
        b.Floor({0, RUG_HEIGHT, 0}, inner, field);
        Border(b, inner, LINE, piping);
        Border(b, inner + 2 * LINE, BAND, border);
    };
}

Mesh::Recipe RoundRug(float radius, Color field, Color border, Color piping) {
    return [=](MeshBuilder& b) {
        const auto ring = [&](float outer, float inner, Color color) {
            b.Lathe({0, RUG_HEIGHT, 0}, {{radius * outer, 0}, {radius * inner, 0}}, color, 24);
        };
        ring(1, 0.86F, border);
        ring(0.86F, 0.82F, piping);
        ring(0.82F, 0, field);
        // The points lie 2 mm above the rings to stay visible. They are drawn upright for a radius
        // of 1, then laid flat and scaled.
        Around(b, UP * (RUG_HEIGHT + 0.002F), 12, [&](int i) {
            const bool isLong = i % 2 == 0;
            b.Push(Vec3(0), {90, 0, 0}, Vec3(radius));
            Flat(b, Vec3(0), {{0, isLong ? 0.72F : 0.56F}, {0.08F, 0.36F}, {0, 0.1F}, {-0.08F, 0.36F}},
                 isLong ? piping : BRASS);
            b.Pop();
        });
    };
}

}
