/*
 * Turns a few dimensions into points, normals and triangles. Most shapes begin as a flat line of
 * knots, which a grid then sweeps: round y for the lathe, capsule and torus, round a girdle for
 * the box, and along z for the extrusion. Where a line comes from the caller, WithoutRepeats has
 * to run before WithNormals, which divides by the length of each piece. Nothing is kept between
 * calls.
 */
#include "platform/render/mesh/MeshShape.h"

#include <algorithm>
#include <numeric>

namespace Platform {
namespace {

constexpr float QUARTER_TURN = PI / 2;
constexpr float FULL_TURN = 4 * QUARTER_TURN;
/// The cosine of the sharpest bend that is still shaded as a curve.
constexpr float SMOOTH_BEND = 0.68F;
/// Long faces get vertices this far apart, to carry baked light.
constexpr float CUT_SPACING = 0.7F;

// Neighbouring knots may share a position and differ only in normal. The strip between them then
// has no area, unless the shape pushes its points out along the normals to round the corner.
struct Knot {
    Vec2 position;
    Vec2 normal;
};

Vec2 OnCircle(float angle) { return {std::cos(angle), std::sin(angle)}; }
float Share(size_t step, int steps) { return static_cast<float>(step) / static_cast<float>(steps); }
// Positive when `b` lies anticlockwise of `a`. The size is twice the area of the triangle they
// span.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

std::vector<Vec2> WithoutRepeats(std::span<const Vec2> line) {
    std::vector<Vec2> points(line.begin(), line.end());
    const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-6F; };
    points.erase(std::unique(points.begin(), points.end(), same), points.end());
    // The end of a closed line is made exactly equal to its start, because WithNormals tells a
    // closed line by plain equality.
    if (points.size() > 2 && same(points.front(), points.back())) points.back() = points.front();
    return points;
}

/// Gives a line the normals of its right-hand side: one at a gentle bend, two at a corner.
std::vector<Knot> WithNormals(const std::vector<Vec2>& line) {
    if (line.size() < 2) return {};
    const size_t last = line.size() - 1;
    const bool closed = line.front() == line.back();
    // A piece that runs straight up, (0, 1), gets the normal (1, 0). So a lathe profile that
    // climbs faces away from the axis, and an anticlockwise outline faces outward.
    const auto normalAfter = [&](size_t i) {
        return glm::normalize(Vec2(line[i + 1].y - line[i].y, line[i].x - line[i + 1].x));
    };

    std::vector<Knot> knots;
    for (size_t i = 0; i <= last; ++i) {
        // At the ends a closed line looks round to its other end, while an open one uses its only
        // piece twice, which gives a single knot there.
        const Vec2 before = normalAfter(i > 0 ? i - 1 : closed ? last - 1 : 0);
        const Vec2 after = normalAfter(i < last ? i : closed ? 0 : last - 1);
        if (glm::dot(before, after) > SMOOTH_BEND) {
            knots.push_back({line[i], glm::normalize(before + after)});
            continue;
        }
        // The two ends of a closed line are the same corner, so the first gives only the normal
        // after it and the last only the one before.
        if (i > 0) knots.push_back({line[i], before});
        if (i < last) knots.push_back({line[i], after});
    }
    return knots;
}

// Reads x of the profile as the radius and y as the height. There is one column more than steps,
// so that a full turn closes on a repeat of its first column. An empty profile gives an empty
// shape.
MeshShape Spin(const std::vector<Knot>& profile, int steps, float angle = FULL_TURN) {
    MeshShape shape;
    shape.AddGrid(steps + 1, profile.size(), [&](size_t step, size_t row) {
        const Vec2 out = OnCircle(angle * Share(step, steps));
        const auto spun = [&](Vec2 v) { return Vec3(out.x * v.x, v.y, out.y * v.x); };
        return MeshShape::Point{spun(profile[row].position), spun(profile[row].normal)};
    });
    return shape;
}

// Runs evenly from -half to half and has at least two entries, even when `half` is 0. With half =
// 1, 2 / 0.7 rounds to 3 pieces, and the cuts are -1, -1/3, 1/3 and 1.
std::vector<float> Cuts(float half) {
    const int pieces = std::clamp(static_cast<int>(std::lround(2 * half / CUT_SPACING)), 1, 8);
    std::vector<float> cuts;
    for (int i = 0; i <= pieces; ++i) cuts.push_back(half * (2 * Share(i, pieces) - 1));
    return cuts;
}

/// Once round a rectangle through all of its cuts, with the normal swinging round at each corner.
std::vector<Knot> Girdle(const std::vector<float>& xs, const std::vector<float>& ys, int steps) {
    std::vector<Knot> knots;
    for (int side = 0; side < 4; ++side) {
        // Rounding clears the tiny remainder that the cosine of a quarter turn leaves, so the
        // sides lie exactly along the axes.
        const Vec2 normal = glm::round(OnCircle(QUARTER_TURN * static_cast<float>(side)));
        const bool upright = side % 2 == 0;
        for (const float cut : upright ? ys : xs)
            knots.push_back({normal * (upright ? xs : ys).back() + Vec2(-normal.y, normal.x) * cut, normal});
        // These knots stay on the corner and only turn the normal. The last step of the turn is
        // the first knot of the next side, and a caller that needs a closed ring must repeat the
        // first knot itself.
        for (int step = 1; step < steps; ++step)
            knots.push_back(
                {knots.back().position, OnCircle(QUARTER_TURN * (static_cast<float>(side) + Share(step, steps)))});
    }
    return knots;
}

/// Ear clipping, for an anticlockwise polygon.
std::vector<uint32_t> Triangulate(std::span<const Vec2> polygon) {
    std::vector<uint32_t> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<uint32_t> triangles;
    // `misses` counts the corners tried since the last ear. A whole round without one ends the
    // loop, so an outline that cannot be clipped gives fewer triangles instead of hanging.
    for (size_t i = 0, misses = 0; left.size() >= 3 && misses < left.size(); ++i, ++misses) {
        i %= left.size();
        const uint32_t a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
        const auto side = [&](uint32_t from, uint32_t to, uint32_t p) {
            return Cross(polygon[to] - polygon[from], polygon[p] - polygon[from]);
        };
        const auto inside = [&](uint32_t p) {
            return p != a && p != b && p != c && side(a, b, p) >= 0 && side(b, c, p) >= 0 && side(c, a, p) >= 0;
        };
        // Skips corners that bend inward or not at all, and those whose triangle holds another
        // corner, even on its border.
        if (side(a, b, c) <= 0 || std::ranges::any_of(left, inside)) continue;
        triangles.insert(triangles.end(), {a, b, c});
        std::erase(left, b);
        // Wraps round to 0 when the loop adds one.
        misses = static_cast<size_t>(-1);
    }
    return triangles;
}

}

MeshShape MeshShape::RoundedBox(Vec3 size, float bevel) {
    const Vec3 half = glm::abs(size) / 2.0F;
    // The cuts below span an inner box that is smaller by the bevel, and every point is pushed out
    // from it along its normal. With size 1 and bevel 0.1 the inner box ends at 0.4, and its sides
    // land on 0.5.
    bevel = std::min({bevel, half.x, half.y, half.z});
    const int steps = bevel < 0.035F ? 1 : bevel < 0.12F ? 2 : 3;
    const auto xs = Cuts(half.x - bevel), ys = Cuts(half.y - bevel), zs = Cuts(half.z - bevel);

    std::vector<Knot> girdle = Girdle(xs, zs, steps);
    girdle.push_back(girdle.front());
    // From bottom to top the normal swings from straight down to level, stays level along the
    // side, then swings to straight up.
    std::vector<Knot> profile;
    for (int i = 0; i < steps; ++i)
        profile.push_back({{0, ys.front()}, OnCircle(QUARTER_TURN * (Share(i, steps) - 1))});
    for (const float y : ys) profile.push_back({{0, y}, {1, 0}});
    for (int i = 1; i <= steps; ++i) profile.push_back({{0, ys.back()}, OnCircle(QUARTER_TURN * Share(i, steps))});

    MeshShape shape;
    shape.AddGrid(girdle.size(), profile.size(), [&](size_t column, size_t row) {
        const Knot &round = girdle[column], &up = profile[row];
        const Vec3 normal{round.normal.x * up.normal.x, up.normal.y, round.normal.y * up.normal.x};
        return Point{Vec3(round.position.x, up.position.y, round.position.y) + normal * bevel, normal};
    });
    // The lids use the same cuts as the girdle, so their border points meet those of the rounded
    // edge.
    for (const float side : {-1.0F, 1.0F})
        shape.AddGrid(xs.size(), zs.size(), [&](size_t x, size_t z) {
            return Point{{xs[x], side * half.y, zs[z]}, {0, side, 0}};
        });
    return shape;
}

MeshShape MeshShape::Lathe(std::span<const Vec2> profile, int sides) {
    return Spin(WithNormals(WithoutRepeats(profile)), sides);
}

MeshShape MeshShape::Capsule(float length, float lowerRadius, float upperRadius, int sides) {
    // A quarter circle gets about the same angle per step as the round: 12 sides make 3 steps of
    // 30 degrees.
    const int steps = std::max(2, (sides + 2) / 4);
    std::vector<Knot> profile;
    for (int i = 0; i <= steps; ++i) {
        const Vec2 normal = OnCircle(QUARTER_TURN * (Share(i, steps) - 1));
        profile.push_back({normal * lowerRadius, normal});
    }
    // The upper half repeats the level ring to form the wall. Without length that ring is left
    // out.
    for (int i = length > 0 ? 0 : 1; i <= steps; ++i) {
        const Vec2 normal = OnCircle(QUARTER_TURN * Share(i, steps));
        profile.push_back({normal * upperRadius + Vec2(0, length), normal});
    }
    return Spin(profile, sides);
}

// Here `sides` go round the thickness and `steps` along the ring. Below 360 degrees the two ends
// stay open.
MeshShape MeshShape::Torus(float radius, float thickness, float degrees, int steps, int sides) {
    std::vector<Knot> profile;
    for (int i = 0; i <= sides; ++i) {
        const Vec2 normal = OnCircle(FULL_TURN * Share(i, sides));
        profile.push_back({normal * thickness + Vec2(radius, 0), normal});
    }
    return Spin(profile, steps, glm::radians(degrees));
}

MeshShape MeshShape::Tube(std::span<const Vec3> path, float radius, int sides) {
    std::vector<Vec3> stops(path.begin(), path.end());
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
    if (stops.size() < 2) return {};
    const size_t last = stops.size() - 1;

    // Each ring takes its orientation from the one before, so that the tube never twists.
    std::vector<Vec3> aheads, sideways;
    for (size_t i = 0; i <= last; ++i) {
        const Vec3 ahead = glm::normalize(stops[std::min(i + 1, last)] - stops[i > 0 ? i - 1 : 0]);
        // The first ring starts from y, or from x if the path is nearly upright, since y would
        // then all but vanish once its part along the path is taken out.
        const Vec3 hint = i > 0 ? sideways.back() : std::abs(ahead.y) < 0.9F ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
        aheads.push_back(ahead);
        sideways.push_back(glm::normalize(hint - ahead * glm::dot(hint, ahead)));
    }

    MeshShape shape;
    shape.AddGrid(sides + 1, stops.size() + 2, [&](size_t step, size_t row) {
        // The first and last rows reuse the end stops as caps. With three stops, rows 0 to 4 use
        // stops 0, 0, 1, 2 and 2. All points of a cap row meet half a radius beyond the end.
        const size_t i = std::clamp<size_t>(row, 1, last + 1) - 1;
        const Vec2 turn = OnCircle(FULL_TURN * Share(step, sides));
        const Vec3 out = sideways[i] * turn.x + glm::cross(aheads[i], sideways[i]) * turn.y;
        const Vec3 normal = row == 0 ? -aheads[i] : row == last + 2 ? aheads[i] : out;
        return Point{stops[i] + normal * radius * (normal == out ? 1.0F : 0.5F), normal};
    });
    return shape;
}

MeshShape MeshShape::Extrusion(std::span<const Vec2> outline, float depth) {
    if (outline.size() < 3) return {};
    std::vector<Vec2> loop(outline.begin(), outline.end());
    loop.push_back(loop.front());
    loop = WithoutRepeats(loop);
    float area = 0;
    // The sum is twice the signed area. A clockwise outline is negative and gets reversed, as both
    // the rim's normals and Triangulate need it anticlockwise.
    for (size_t i = 1; i < loop.size(); ++i) area += Cross(loop[i - 1], loop[i]);
    if (area < 0) std::ranges::reverse(loop);

    MeshShape shape;
    const std::vector<Knot> rim = WithNormals(loop);
    shape.AddGrid(rim.size(), 2, [&](size_t i, size_t back) {
        return Point{Vec3(rim[i].position, back ? depth / 2 : -depth / 2), Vec3(rim[i].normal, 0)};
    });
    // Triangulate wants each corner once, and a repeat of the first would block ears beside it.
    loop.pop_back();
    const std::vector<uint32_t> face = Triangulate(loop);
    for (const float side : {-1.0F, 1.0F}) {
        const auto first = static_cast<uint32_t>(shape.points.size());
        for (const Vec2& point : loop) shape.points.push_back({Vec3(point, side * depth / 2), {0, 0, side}});
        for (const uint32_t index : face) shape.indices.push_back(first + index);
    }
    return shape;
}

MeshShape MeshShape::Polygon(std::span<const Vec3> corners) {
    MeshShape shape;
    Vec3 normal{0};
    for (uint32_t i = 2; i < corners.size(); ++i) {
        // Adding up the cross products weighs each triangle by its area, so corners in a straight
        // line do no harm. If the sum is zero there is no normal to give.
        normal += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
        shape.indices.insert(shape.indices.end(), {0, i - 1, i});
    }
    if (normal == Vec3(0)) return {};
    for (const Vec3& corner : corners) shape.points.push_back({corner, glm::normalize(normal)});
    return shape;
}

// Gives 4 * (steps + 1) points, 20 by default, anticlockwise and without repeating the first at
// the end.
std::vector<Vec2> RoundedRectangle(Vec2 size, float radius, int steps) {
    radius = std::min({radius, size.x / 2, size.y / 2});
    const Vec2 inner = size / 2.0F - radius;
    std::vector<Vec2> outline;
    for (const Knot& knot : Girdle({-inner.x, inner.x}, {-inner.y, inner.y}, steps))
        outline.push_back(knot.position + knot.normal * radius);
    return outline;
}

std::vector<Vec3> SmoothPath(const std::vector<Vec3>& points, int steps) {
    if (points.size() < 3) return points;
    std::vector<Vec3> path;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // The ends have no neighbour beyond them, so the end point itself stands in.
        const Vec3 &a = points[i > 0 ? i - 1 : 0], &b = points[i], &c = points[i + 1];
        const Vec3& d = points[std::min(i + 2, points.size() - 1)];
        for (int step = 0; step < steps; ++step) {
            // Catmull-Rom
            const float t = Share(step, steps);
            path.push_back(b + 0.5F * t *
                                   (c - a + t * (2.0F * a - 5.0F * b + 4.0F * c - d + t * (3.0F * (b - c) + d - a))));
        }
    }
    // Each stretch stops short of its end point, so the last one is added here. Three points in 3
    // steps give 7.
    path.push_back(points.back());
    return path;
}

}
