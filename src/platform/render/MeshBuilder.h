#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/mesh/MeshShape.h"
#include "platform/render/mesh/Paint.h"

namespace Platform {

class MeshAssembler;

/// Models are painted with this, shape by shape, in metres. Flat things face -z, toward someone who
/// looks along +z. Where a call takes `sides`, 0 picks a number that suits the radius.
///
///     b.Box({0, 0.72F, 0}, {1.2F, 0.06F, 0.7F}, WALNUT)
///         .Mirrored([&] { b.Cylinder({0.5F, 0, 0}, 0.04F, 0.7F, BRASS); })
///         .Shadow({0, 0, 0}, {1.4F, 0.9F});
class MeshBuilder {
public:
    MeshBuilder();
    ~MeshBuilder();

    /// What follows, up to the matching `Pop`, is placed in this frame.
    MeshBuilder& Push(Vec3 position, Vec3 euler = Vec3(0), Vec3 scale = Vec3(1));
    MeshBuilder& Pop();
    /// Runs `recipe` in a frame of its own: `b.Place(Chair, {2, 0, 1}, 90)`.
    MeshBuilder& Place(const Mesh::Recipe& recipe, Vec3 position, float yaw = 0, float scale = 1);
    /// Runs `half` twice, the second time with x reversed.
    MeshBuilder& Mirrored(const std::function<void()>& half);
    /// Turns the next shape alone, about the point at which it is placed.
    MeshBuilder& Turned(Vec3 euler);
    /// What follows moves with this joint of the `MeshRenderer`, and is given in that joint's space.
    MeshBuilder& Joint(int index);

    /// 44 triangles with a small bevel, 92 from 0.035 (cushions), 156 from 0.12; more when long.
    MeshBuilder& Box(Vec3 centre, Vec3 size, const Paint& paint, float bevel = 0.015F);
    /// A box with sharp edges, of 12 triangles, that takes baked light as finely as a wall does.
    MeshBuilder& Block(Vec3 centre, Vec3 size, const Paint& paint);
    MeshBuilder& Cylinder(Vec3 base, float radius, float height, const Paint& paint, int sides = 0);
    MeshBuilder& Cone(Vec3 base, float bottomRadius, float topRadius, float height, const Paint& paint, int sides = 0);
    /// Spins (radius, height) points: from the bottom up the outside, then down the inside, if any.
    MeshBuilder& Lathe(Vec3 base, const std::vector<Vec2>& profile, const Paint& paint, int sides = 0);
    MeshBuilder& Sphere(Vec3 centre, float radius, const Paint& paint, int sides = 0);
    MeshBuilder& Ellipsoid(Vec3 centre, Vec3 radii, const Paint& paint, int sides = 0);
    /// The upper half of an ellipsoid, closed below.
    MeshBuilder& Dome(Vec3 base, Vec3 radii, const Paint& paint, int sides = 0);
    /// `from` and `to` are the centres of its round ends.
    MeshBuilder& Capsule(Vec3 from, Vec3 to, float radius, const Paint& paint, int sides = 0);
    MeshBuilder& Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, const Paint& paint, int sides = 0);
    /// A cylinder between two points.
    MeshBuilder& Rod(Vec3 from, Vec3 to, float radius, const Paint& paint, int sides = 0);
    /// Lies flat. An arc runs from +x toward +z. `thickness` is the radius of the tube.
    MeshBuilder& Torus(Vec3 centre, float radius, float thickness, const Paint& paint, float degrees = 360);
    /// See also `SmoothPath`.
    MeshBuilder& Tube(const std::vector<Vec3>& path, float radius, const Paint& paint, int sides = 0);
    /// An outline of x and y, concave or not, made `depth` thick along z.
    MeshBuilder& Extrude(Vec3 centre, const std::vector<Vec2>& outline, float depth, const Paint& paint);
    /// An upright slab whose four corners are rounded: signs, cards, screens.
    MeshBuilder& Plate(Vec3 centre, Vec3 size, float cornerRadius, const Paint& paint);
    /// A shape of the caller's own making.
    MeshBuilder& Surface(MeshShape shape, const Paint& paint) {
        return Add(std::move(shape), TakeFrame(Vec3(0)), paint);
    }

    /// One-sided rectangles, cut as finely as their baked light needs. A texture fills them once.
    MeshBuilder& Panel(Vec3 centre, Vec2 size, const Paint& paint);
    MeshBuilder& Floor(Vec3 centre, Vec2 size, const Paint& paint);
    MeshBuilder& Ceiling(Vec3 centre, Vec2 size, const Paint& paint);
    /// Between two points of x and z. It faces whoever has `left` on their left.
    MeshBuilder& Wall(Vec2 left, Vec2 right, float bottom, float top, const Paint& paint);

    /// Faces up.
    MeshBuilder& Disc(Vec3 centre, Vec2 radii, const Paint& paint, int sides = 0);
    /// Flat and convex, seen from the side on which its corners run clockwise.
    MeshBuilder& Polygon(const std::vector<Vec3>& corners, const Paint& paint);
    /// A polygon with a colour for each corner.
    MeshBuilder& Gradient(const std::vector<Vec3>& corners, std::vector<Color> colors, float glow = 0);

    /// A soft shadow on the ground at `centre`, fading out at `size`; round if that is a square.
    MeshBuilder& Shadow(Vec3 centre, Vec2 size, float strength = 0.32F);

    /// Darkens corners and what is under things, and adds the lamps' light, for the whole mesh.
    /// `spacing` is the finest that floors and walls are cut. Not for jointed meshes.
    MeshBuilder& Bake(float darkness = 0.42F, float spacing = 0.32F);
    /// A pool of baked light. It passes through walls, and draws nothing itself.
    MeshBuilder& Lamp(Vec3 position, float reach = 2.5F, Color color = {0.42F, 0.3F, 0.14F});
    /// Shades its surroundings like a box without being drawn: stands for a thing of another mesh.
    MeshBuilder& Occluder(Vec3 centre, Vec3 size);

    std::shared_ptr<const MeshData> Finish();

private:
    /// The frame of the next shape. Uses up the turn.
    Mat4 TakeFrame(Vec3 position);
    Mat4 TakeFrame(Vec3 from, Vec3 to);
    int Sides(int asked, float radius) const;
    MeshBuilder& Add(MeshShape shape, const Mat4& frame, const Paint& paint);
    MeshBuilder& AddSheet(const Mat4& frame, Vec2 size, const Paint& paint);
    MeshBuilder& AddSpot(Vec3 centre, Vec2 size, Color color, std::span<const Vec2> falloff);
    void Occlude(const Mat4& frame, Vec3 size, float roundness, const Paint& paint);
    /// Makes a box that will be opaque hide what lies inside it. Gives its number, or -1.
    int Solid(const Mat4& frame, Vec3 size, float bevel, const Paint& paint);

    std::unique_ptr<MeshAssembler> _assembler;
    std::vector<Mat4> _frames{Mat4(1)};
    Vec3 _turn{0};
    int _joint = 0;
};

}
