/*
 * Turns simple outlines into polygons that face -z, and repeats callbacks in rings and rows.
 * Rectangles, raised panels and frames share Corners, whose clockwise order is relied on by Slopes
 * and by the colour lists. Around moves the builder's frame for its callback and restores it
 * afterwards, whereas InRow just passes an offset that the callback must apply itself.
 */
#include "content/models/Strokes.h"

#include <array>

namespace Orvanstead::Content {
namespace {

/// Clockwise from the top left.
std::array<Vec3, 4> Corners(Vec3 centre, Vec2 size) {
    const Vec2 half = size / 2.0F;
    return {centre + Vec3(-half.x, half.y, 0), centre + Vec3(half.x, half.y, 0), centre + Vec3(half.x, -half.y, 0),
            centre + Vec3(-half.x, -half.y, 0)};
}

// Joins two rings of corners with four quads: top, right, bottom, left. The modulo leads the last
// side back to corner 0. Both rings must start at the same corner, and the outer one comes first
// to keep the quads clockwise.
void Slopes(MeshBuilder& b, const std::array<Vec3, 4>& outer, const std::array<Vec3, 4>& inner,
            const std::array<Color, 4>& colors) {
    for (size_t i = 0; i < 4; ++i) b.Polygon({outer[i], outer[(i + 1) % 4], inner[(i + 1) % 4], inner[i]}, colors[i]);
}

// One shade for each side in the order of Slopes, as if light came from above and the left.
std::array<Color, 4> Ridge(Color color) {
    return {color.Shaded(1.14F), color.Shaded(0.86F), color.Shaded(0.72F), color.Shaded(1.04F)};
}

// The reverse of Ridge: the top side now looks down and is the darkest.
std::array<Color, 4> Hollow(Color color) {
    return {color.Shaded(0.78F), color, color.Shaded(1.1F), color.Shaded(0.88F)};
}

}

void Flat(MeshBuilder& b, Vec3 centre, const std::vector<Vec2>& outline, const Paint& paint) {
    std::vector<Vec3> corners;
    for (const Vec2& point : outline) corners.push_back(centre + Vec3(point, 0));
    b.Polygon(corners, paint);
}

void FlatRect(MeshBuilder& b, Vec3 centre, Vec2 size, const Paint& paint) {
    const auto corners = Corners(centre, size);
    b.Polygon({corners.begin(), corners.end()}, paint);
}

void FlatRound(MeshBuilder& b, Vec3 centre, float radius, const Paint& paint, int sides) {
    // A disc faces up, so it is tipped by 90 degrees to face -z.
    b.Turned({-90, 0, 0}).Disc(centre, Vec2(radius), paint, sides);
}

void FlatStar(MeshBuilder& b, Vec3 centre, float radius, const Paint& paint) {
    // A star is not convex, so it is made of five kites. Their side corners lie 36 degrees off the
    // axis, half of the 72 degree turn, so neighbours share an edge.
    for (int point = 0; point < 5; ++point) {
        b.Push(centre, {0, 0, 72.0F * point}, Vec3(radius));
        Flat(b, Vec3(0), {{0, 1}, {0.27F, 0.37F}, {0, 0}, {-0.27F, 0.37F}}, paint);
        b.Pop();
    }
}

void Raised(MeshBuilder& b, Vec3 centre, Vec2 size, float depth, Color color) {
    const Vec3 face = centre - FORWARD * depth;
    // The sloping edge is at least 0.025 m wide, so it still shows on a very shallow panel: 0.3 m
    // at a depth of 0.01 leaves a face of 0.25 m.
    const Vec2 inner = size - 2 * std::max(depth, 0.025F);
    Slopes(b, Corners(centre, size), Corners(face, inner), Ridge(color));
    FlatRect(b, face, inner, color);
}

void Frame(MeshBuilder& b, Vec3 centre, Vec2 size, float width, float depth, Color color) {
    // The crest lies 0.7 of `width` outside the opening, which makes the outer slope short and
    // steep and the inner one long.
    const auto crest = Corners(centre - FORWARD * depth, size + width * 1.4F);
    Slopes(b, Corners(centre, size + width * 2), crest, Ridge(color));
    Slopes(b, crest, Corners(centre, size), Hollow(color));
}

void Around(MeshBuilder& b, Vec3 centre, int count, const std::function<void(int index)>& spoke) {
    for (int i = 0; i < count; ++i) {
        b.Push(centre, {0, 360.0F * i / count, 0});
        spoke(i);
        b.Pop();
    }
}

void InRow(int count, float spacing, const std::function<void(float offset, int index)>& item) {
    // Dividing by 2.0F keeps the half steps: four places 1 apart are at -1.5, -0.5, 0.5 and 1.5.
    // One place is at 0, and a count of 0 runs nothing.
    for (int i = 0; i < count; ++i) item((i - (count - 1) / 2.0F) * spacing, i);
}

}
