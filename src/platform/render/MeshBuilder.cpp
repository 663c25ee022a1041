/*
 * Turns calls for simple shapes into the geometry of one mesh, gathered in a `MeshAssembler` until
 * `Finish`. A shape method takes its frame from the top of the frame stack and the pending turn,
 * makes its outline or sheets, and hands them over with the paint and the current joint. Some also
 * give the assembler's baker a box that stands for their bulk. A turn serves the next frame taken
 * and is then gone, while a joint and a pushed frame stay until they are changed or popped.
 */
#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <utility>

#include "platform/render/mesh/MeshAssembler.h"

namespace Platform {
namespace {

// A sheet faces -z until it is turned. A quarter turn about x takes (0, 0, -1) to (0, 1, 0), which
// is up.
constexpr Vec3 FACE_UP{90, 0, 0};
constexpr Vec3 FACE_DOWN{-90, 0, 0};
/// Keeps a decal clear of a rug or a mat that lies on the same floor.
constexpr float DECAL_LIFT = 0.006F;

Mat4 Frame(Vec3 position, Vec3 euler = Vec3(0), Vec3 scale = Vec3(1)) { return Compose(position, Euler(euler), scale); }
Mat4 Stretch(Vec3 scale) { return Frame(Vec3(0), Vec3(0), scale); }

// Points are radius and height. The line starts and ends on the axis, so that the lathe closes
// both the base and the top.
std::vector<Vec2> ConeProfile(float bottomRadius, float topRadius, float height) {
    return {{0, 0}, {bottomRadius, 0}, {topRadius, height}, {0, height}};
}

}

MeshBuilder::MeshBuilder() : _assembler(std::make_unique<MeshAssembler>()) {}
MeshBuilder::~MeshBuilder() = default;

MeshBuilder& MeshBuilder::Push(Vec3 position, Vec3 euler, Vec3 scale) {
    // Multiplied on the right, so the new frame is placed within the one below it. A pending turn
    // is left for the next shape.
    _frames.push_back(_frames.back() * Frame(position, euler, scale));
    return *this;
}

MeshBuilder& MeshBuilder::Pop() {
    // The bottom frame stays, since every shape reads the top of the stack: one `Pop` too many
    // does nothing.
    if (_frames.size() > 1) _frames.pop_back();
    return *this;
}

MeshBuilder& MeshBuilder::Place(const Mesh::Recipe& recipe, Vec3 position, float yaw, float scale) {
    // The recipe must pop whatever it pushes, or the `Pop` below removes its frame and leaves this
    // one. A joint that it sets stays set afterwards.
    recipe(Push(position, {0, yaw, 0}, Vec3(scale)));
    return Pop();
}

// Runs `half` twice, so it must draw into this same builder. What it puts at x = 0.3 appears at
// -0.3 too, and what it puts in the middle is there twice.
MeshBuilder& MeshBuilder::Mirrored(const std::function<void()>& half) {
    half();
    Push(Vec3(0), Vec3(0), {-1, 1, 1});
    half();
    return Pop();
}

MeshBuilder& MeshBuilder::Turned(Vec3 euler) {
    // Replaces a turn that is still pending; the two do not add up.
    _turn = euler;
    return *this;
}

MeshBuilder& MeshBuilder::Joint(int index) {
    _joint = std::clamp(index, 0, MAX_JOINTS - 1);
    return *this;
}

MeshBuilder& MeshBuilder::Box(Vec3 centre, Vec3 size, const Paint& paint, float bevel) {
    // Leaves before a frame is taken, so that `Block` still finds the pending turn.
    if (bevel <= 0) return Block(centre, size, paint);
    const Mat4 frame = TakeFrame(centre);
    // Roundness is the share of the shortest side that both bevels take up, at most 1: a bevel of
    // 0.05 on a side of 0.2 gives 0.5.
    Occlude(frame, size, std::min(1.0F, 2 * bevel / std::min({size.x, size.y, size.z})), paint);
    _assembler->Add(MeshShape::RoundedBox(size, bevel), frame,
                    {.paint = paint, .joint = _joint, .solid = Solid(frame, size, bevel, paint)});
    return *this;
}

MeshBuilder& MeshBuilder::Block(Vec3 centre, Vec3 size, const Paint& paint) {
    // Taken once for all six faces, as a second call would come without the turn.
    const Mat4 frame = TakeFrame(centre);
    const Vec3 half = size / 2.0F;
    Occlude(frame, size, 0, paint);
    // The six faces carry the same number, which ties them to one solid.
    const int solid = Solid(frame, size, 0, paint);
    // The upper face has the top colour at both ends, so it does not fade across as the sides do.
    Paint lid = paint;
    lid.bottom = paint.top;
    const auto face = [&](Vec3 at, Vec3 euler, Vec2 extent, const Paint& coat) {
        _assembler->AddSheet(extent, frame * Frame(at, euler), {.paint = coat, .joint = _joint, .solid = solid});
    };
    face({0, 0, -half.z}, {0, 0, 0}, {size.x, size.y}, paint);
    face({0, 0, half.z}, {0, 180, 0}, {size.x, size.y}, paint);
    // Turned a quarter about y, a sheet's width runs along z, hence `size.z` comes first.
    face({-half.x, 0, 0}, {0, 90, 0}, {size.z, size.y}, paint);
    face({half.x, 0, 0}, {0, -90, 0}, {size.z, size.y}, paint);
    face({0, half.y, 0}, FACE_UP, {size.x, size.z}, lid);
    face({0, -half.y, 0}, FACE_DOWN, {size.x, size.z}, paint);
    return *this;
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 base, float radius, float height, const Paint& paint, int sides) {
    return Cone(base, radius, radius, height, paint, sides);
}

MeshBuilder& MeshBuilder::Cone(Vec3 base, float bottomRadius, float topRadius, float height, const Paint& paint,
                               int sides) {
    return Lathe(base, ConeProfile(bottomRadius, topRadius, height), paint, sides);
}

MeshBuilder& MeshBuilder::Lathe(Vec3 base, const std::vector<Vec2>& profile, const Paint& paint, int sides) {
    // Taken before the check for an empty profile, so that the turn is used up even when nothing
    // is drawn and does not pass to the next shape.
    const Mat4 frame = TakeFrame(base);
    if (profile.empty()) return *this;
    Vec2 min = profile.front(), max = min;
    float sweep = 0;
    for (size_t i = 1; i < profile.size(); ++i) {
        min = glm::min(min, profile[i]);
        max = glm::max(max, profile[i]);
        // Adds up the mean diameter times the rise. Level stretches add nothing, and stretches
        // that run back down take away, so a cup counts for little more than its wall. A cylinder
        // of radius 0.5 and height 2 gives 2, and so a box 0.75 wide.
        sweep += (profile[i].x + profile[i - 1].x) * (profile[i].y - profile[i - 1].y);
    }
    // A box of about the same bulk, which lies well inside the shape.
    const float width = max.y > min.y ? 0.75F * std::max(sweep, 0.0F) / (max.y - min.y) : 0;
    Occlude(frame * Frame({0, (min.y + max.y) / 2, 0}), {width, max.y - min.y, width}, 0.5F, paint);
    return Add(MeshShape::Lathe(profile, Sides(sides, max.x)), frame, paint);
}

MeshBuilder& MeshBuilder::Sphere(Vec3 centre, float radius, const Paint& paint, int sides) {
    return Ellipsoid(centre, Vec3(radius), paint, sides);
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 centre, Vec3 radii, const Paint& paint, int sides) {
    const Mat4 frame = TakeFrame(centre);
    // The box is nine tenths of the full diameter on each side: 0.9 for a radius of 0.5.
    Occlude(frame, radii * 1.8F, 1, paint);
    // A capsule of no length is a ball of radius 1, which the frame then stretches. `Sides` does
    // not see that stretch, so it is given the mean of the real radii.
    return Add(MeshShape::Capsule(0, 1, 1, Sides(sides, (radii.x + radii.y + radii.z) / 3)), frame * Stretch(radii),
               paint);
}

MeshBuilder& MeshBuilder::Dome(Vec3 base, Vec3 radii, const Paint& paint, int sides) {
    sides = Sides(sides, std::max(radii.x, radii.z));
    const int steps = std::max(3, sides / 4);
    // The first point is the middle of the base, which closes the dome from below. A quarter
    // circle of radius 1 follows, from the rim to the top: 12 sides give 3 steps, at 0, 30, 60 and
    // 90 degrees.
    std::vector<Vec2> profile{{0, 0}};
    for (int i = 0; i <= steps; ++i) {
        const float angle = glm::radians(90.0F * static_cast<float>(i) / static_cast<float>(steps));
        profile.emplace_back(std::cos(angle), std::sin(angle));
    }
    return Add(MeshShape::Lathe(profile, sides), TakeFrame(base) * Stretch(radii), paint);
}

MeshBuilder& MeshBuilder::Capsule(Vec3 from, Vec3 to, float radius, const Paint& paint, int sides) {
    return Limb(from, to, radius, radius, paint, sides);
}

MeshBuilder& MeshBuilder::Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, const Paint& paint, int sides) {
    sides = Sides(sides, std::max(fromRadius, toRadius));
    return Add(MeshShape::Capsule(glm::distance(from, to), fromRadius, toRadius, sides), TakeFrame(from, to), paint);
}

MeshBuilder& MeshBuilder::Rod(Vec3 from, Vec3 to, float radius, const Paint& paint, int sides) {
    return Add(MeshShape::Lathe(ConeProfile(radius, radius, glm::distance(from, to)), Sides(sides, radius)),
               TakeFrame(from, to), paint);
}

MeshBuilder& MeshBuilder::Torus(Vec3 centre, float radius, float thickness, const Paint& paint, float degrees) {
    // A part of the ring gets that part of a full ring's steps, but at least 4: with 20 sides, 90
    // degrees take 22 / 4, cut to 5.
    const int steps = std::max(4, static_cast<int>(static_cast<float>(Sides(0, radius) + 2) * std::abs(degrees) / 360));
    return Add(MeshShape::Torus(radius, thickness, degrees, steps, std::max(5, Sides(0, thickness) - 2)),
               TakeFrame(centre), paint);
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& path, float radius, const Paint& paint, int sides) {
    return Add(MeshShape::Tube(path, radius, Sides(sides, radius / 2)), TakeFrame(Vec3(0)), paint);
}

MeshBuilder& MeshBuilder::Extrude(Vec3 centre, const std::vector<Vec2>& outline, float depth, const Paint& paint) {
    return Add(MeshShape::Extrusion(outline, depth), TakeFrame(centre), paint);
}

MeshBuilder& MeshBuilder::Plate(Vec3 centre, Vec3 size, float cornerRadius, const Paint& paint) {
    return Extrude(centre, RoundedRectangle({size.x, size.y}, cornerRadius, cornerRadius < 0.1F ? 3 : 6), size.z,
                   paint);
}

MeshBuilder& MeshBuilder::Panel(Vec3 centre, Vec2 size, const Paint& paint) {
    return AddSheet(TakeFrame(centre), size, paint);
}

MeshBuilder& MeshBuilder::Floor(Vec3 centre, Vec2 size, const Paint& paint) {
    return AddSheet(TakeFrame(centre) * Frame(Vec3(0), FACE_UP), size, paint);
}

MeshBuilder& MeshBuilder::Ceiling(Vec3 centre, Vec2 size, const Paint& paint) {
    return AddSheet(TakeFrame(centre) * Frame(Vec3(0), FACE_DOWN), size, paint);
}

MeshBuilder& MeshBuilder::Wall(Vec2 left, Vec2 right, float bottom, float top, const Paint& paint) {
    const Vec2 middle = (left + right) / 2.0F, run = right - left;
    // Yaw that lays the sheet's x axis along the run from left to right, where both ends are given
    // as x and z. A run of (0, 2) gives -90 degrees. Swapping the ends turns the wall to face the
    // other way.
    const Mat4 facing = Frame(Vec3(0), {0, glm::degrees(std::atan2(-run.y, run.x)), 0});
    return AddSheet(TakeFrame({middle.x, (bottom + top) / 2, middle.y}) * facing, {glm::length(run), top - bottom},
                    paint);
}

MeshBuilder& MeshBuilder::Disc(Vec3 centre, Vec2 radii, const Paint& paint, int sides) {
    // Runs from the rim in to the axis, as the top of a cone does, so the disc faces up.
    const std::vector<Vec2> profile{{1, 0}, {0, 0}};
    return Add(MeshShape::Lathe(profile, Sides(sides, 2 * std::max(radii.x, radii.y))),
               TakeFrame(centre) * Stretch({radii.x, 1, radii.y}), paint);
}

MeshBuilder& MeshBuilder::Polygon(const std::vector<Vec3>& corners, const Paint& paint) {
    return Add(MeshShape::Polygon(corners), TakeFrame(Vec3(0)), paint);
}

MeshBuilder& MeshBuilder::Gradient(const std::vector<Vec3>& corners, std::vector<Color> colors, float glow) {
    const Paint paint = Paint::Glow(Color{1, 1, 1, 1}, glow);
    _assembler->Add(MeshShape::Polygon(corners), TakeFrame(Vec3(0)),
                    {.paint = paint, .joint = _joint, .colors = std::move(colors)});
    return *this;
}

MeshBuilder& MeshBuilder::Shadow(Vec3 centre, Vec2 size, float strength) {
    // The spot keeps most of its strength well out from the middle and ends at nothing: a strength
    // of 0.4 is 0.34 at 45% of the way and 0.1 at 78%.
    static constexpr Vec2 FALLOFF[] = {{0, 1}, {0.45F, 0.85F}, {0.78F, 0.25F}, {1, 0}};
    return AddSpot(centre, size, {0.16F, 0.09F, 0.08F, strength}, FALLOFF);
}

MeshBuilder& MeshBuilder::Bake(float darkness, float spacing) {
    _assembler->EnableBaking(darkness, spacing);
    return *this;
}

MeshBuilder& MeshBuilder::Lamp(Vec3 position, float reach, Color color) {
    // Only the place goes through the frames. The reach is passed as given, whatever scale was
    // pushed.
    _assembler->Baker().AddLamp(Vec3(TakeFrame(position)[3]), reach, {color.r, color.g, color.b});
    return *this;
}

// Gives the baker a box without drawing anything, and without the look at the paint that `Occlude`
// takes.
MeshBuilder& MeshBuilder::Occluder(Vec3 centre, Vec3 size) {
    _assembler->Baker().AddOccluder(TakeFrame(centre), size, 0);
    return *this;
}

std::shared_ptr<const MeshData> MeshBuilder::Finish() { return _assembler->Finish(); }

// Clears the turn as it reads it, so each shape must call this just once, even if it has no use
// for a turn.
Mat4 MeshBuilder::TakeFrame(Vec3 position) { return _frames.back() * Frame(position, std::exchange(_turn, Vec3(0))); }

Mat4 MeshBuilder::TakeFrame(Vec3 from, Vec3 to) {
    // Equal ends have no direction, and normalising their difference would give NaN.
    if (from == to) return TakeFrame(from);
    const Vec3 y = glm::normalize(to - from);
    // The helper axis must not be parallel to y, or the cross product vanishes. It is z, unless y
    // itself runs close to z. A rod straight up gets x = (1, 0, 0), and so no rotation at all.
    const Vec3 x = glm::normalize(glm::cross(y, std::abs(y.z) < 0.9F ? Vec3(0, 0, 1) : Vec3(0, 1, 0)));
    // The pending turn is applied outside this rotation, so it swings the whole shape about
    // `from`.
    return TakeFrame(from) * Mat4(glm::mat3(x, y, glm::cross(x, y)));
}

int MeshBuilder::Sides(int asked, float radius) const {
    if (asked > 0) return std::max(asked, 3);
    // The length of the frame's x axis is its scale, so a shape that is pushed smaller gets fewer
    // sides.
    const float metres = std::abs(radius) * glm::length(Vec3(_frames.back()[0]));
    // Gives an even number from 6 to 28 that grows with the root of the radius: 0.01 gives 6, 0.25
    // gives 18, and 1 reaches the limit of 28.
    return 2 * std::clamp(static_cast<int>(2.6F + 13 * std::sqrt(metres)), 3, 14);
}

MeshBuilder& MeshBuilder::Add(MeshShape shape, const Mat4& frame, const Paint& paint) {
    // Leaves no occluder: a caller that wants one calls `Occlude` itself.
    _assembler->Add(std::move(shape), frame, {paint, _joint});
    return *this;
}

MeshBuilder& MeshBuilder::AddSheet(const Mat4& frame, Vec2 size, const Paint& paint) {
    Occlude(frame, {size, 0}, 0, paint);
    _assembler->AddSheet(size, frame, {paint, _joint});
    return *this;
}

/// `falloff` lists rings from the middle out, each as a share of the way and a share of the alpha.
MeshBuilder& MeshBuilder::AddSpot(Vec3 centre, Vec2 size, Color color, std::span<const Vec2> falloff) {
    // The shorter side is rounded off entirely, and `core` is what remains of the half size. A
    // size of 2 by 1 has a radius of 0.5 and a core of (0.5, 0), while a round spot has no core.
    const float radius = std::min(size.x, size.y) / 2;
    const Vec2 core = size / 2.0F - radius;
    const std::vector<Vec2> rim = RoundedRectangle(size, radius, 3);
    MeshAssembler::Coat coat{.paint = Paint::Glow(color), .joint = _joint, .decal = true};
    MeshShape shape;
    // One step more than the rim has points, so that the last column repeats the first and closes
    // the ring.
    shape.AddGrid(rim.size() + 1, falloff.size(), [&](size_t step, size_t ring) {
        const Vec2& outer = rim[step % rim.size()];
        // Rings spread from the nearest point of the core, not from the centre, so the fade is as
        // wide at the ends as at the sides. In the 2 by 1 spot, the rim point (1, 0) starts from
        // (0.5, 0), and 45% of the way is 0.725.
        const Vec2 at = glm::mix(glm::clamp(outer, -core, core), outer, falloff[ring].x);
        // Colours go in as the points are made, so that both lists keep the same order.
        coat.colors.push_back({color.r, color.g, color.b, color.a * falloff[ring].y});
        return MeshShape::Point{{at.x, DECAL_LIFT, at.y}};
    });
    _assembler->Add(std::move(shape), TakeFrame(centre), std::move(coat));
    return *this;
}

int MeshBuilder::Solid(const Mat4& frame, Vec3 size, float bevel, const Paint& paint) {
    const bool isOpaque = paint.bottom.a >= 1 && paint.top.a >= 1;
    // See-through paint at either end means no solid, which -1 stands for.
    return isOpaque ? _assembler->AddSolid(frame, size, bevel, _joint) : -1;
}

void MeshBuilder::Occlude(const Mat4& frame, Vec3 size, float roundness, const Paint& paint) {
    // Shapes that glow, or whose bottom colour is see-through, are kept from the baker.
    if (paint.glow == 0 && paint.bottom.a >= 1) _assembler->Baker().AddOccluder(frame, size, roundness);
}

}
