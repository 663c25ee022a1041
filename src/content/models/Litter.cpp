/*
 * Models rubbish for the floor and stains for walls. Irregular shapes come from sines and loop
 * indices instead of a random generator, so a model does not change between builds. Flat floor
 * parts are drawn at or above LIFT, and wall pieces a few millimetres in front of z = 0. Blot
 * serves both uses: Splat puts it on a wall, and SpiltCoffee lays that same Splat on the floor.
 */
#include "content/models/Litter.h"

#include <array>
#include <map>

#include "content/models/Strokes.h"

namespace Orvanstead::Content {
namespace {

// Height of the flat layers above the floor. Lowering it could let a rug cover them or make them
// flicker against it.
constexpr float LIFT = 0.024F;
constexpr Color COFFEE = Color::Hex(0x6B4226);

/// Between 0 and 1, the same for the same two numbers.
float Scatter(int i, int seed) {
    // The large factor pushes the sine's fine digits in front of the decimal point, so
    // neighbouring indices give unrelated fractions. Subtracting the floor, not the truncated
    // value, keeps the result positive for a negative sine too.
    const float x = std::sin(static_cast<float>(i) * 12.9898F + static_cast<float>(seed) * 78.233F) * 43758.547F;
    return x - std::floor(x);
}

/// A sheet crushed into a ball: a round of facets, each dented in or pushed out, and sharp between them, so that the
/// light breaks over it in creases. The faces of `creases` are those that lie in the folds.
void Crumple(float radius, int seed, MeshShape& faces, MeshShape& creases) {
    // The golden ratio: with it, the twelve points below are the corners of a regular icosahedron.
    const float t = (1 + std::sqrt(5.0F)) / 2;
    std::vector<Vec3> corners{{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                              {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    constexpr int ICOSAHEDRON[20][3] = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                        {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                        {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                        {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    // Each edge is split once, at a point that both of its faces share.
    std::map<std::pair<int, int>, int> middles;
    const auto middle = [&](int a, int b) {
        // Sorting the pair makes a-b and b-a the same edge. Otherwise the two faces would get
        // separate middles, which Scatter would move by different amounts, tearing the ball open
        // along the edge.
        const auto key = std::minmax(a, b);
        if (const auto found = middles.find(key); found != middles.end()) return found->second;
        corners.push_back((corners[a] + corners[b]) * 0.5F);
        return middles[key] = static_cast<int>(corners.size()) - 1;
    };
    std::vector<std::array<int, 3>> triangles;
    for (const auto& [a, b, c] : ICOSAHEDRON) {
        const int ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
        // Three corner triangles and the central one replace each face: 20 faces become 80, and 12
        // corners plus 30 edge middles make 42.
        triangles.insert(triangles.end(), {{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}});
    }
    // Runs after the splitting, so that the middles are brought onto the sphere and dented as
    // well. The distance from the centre ends up between 0.74 and 1.10 of the radius.
    for (size_t i = 0; i < corners.size(); ++i)
        corners[i] = Normalized(corners[i]) * radius * (0.74F + 0.36F * Scatter(static_cast<int>(i), seed));

    int face = 0;
    for (const auto& triangle : triangles) {
        const Vec3 a = corners[triangle[0]], b = corners[triangle[1]], c = corners[triangle[2]];
        Vec3 normal = Normalized(Cross(b - a, c - a));
        // The sum of the corners points from the ball's centre towards the face, so a normal with
        // a negative product points inwards and is turned round.
        if (Dot(normal, a + b + c) < 0) normal = -normal;
        // About three faces in ten become creases. The shifted seed draws other numbers than those
        // that moved the corners, so creases are not tied to the dents.
        MeshShape& shape = Scatter(face++, seed + 7) < 0.3F ? creases : faces;
        const auto first = static_cast<uint32_t>(shape.points.size());
        // Corners are copied for each triangle instead of shared, because each copy carries its
        // own face's normal. Shared points would smooth the edges away.
        for (const Vec3& corner : {a, b, c}) shape.points.push_back({corner, normal});
        shape.indices.insert(shape.indices.end(), {first, first + 1, first + 2});
    }
}

/// A lobed patch that faces -z, with drops round it.
void Blot(MeshBuilder& b, Color color) {
    std::vector<Vec2> outline;
    for (int i = 0; i < 28; ++i) {
        const float angle = 2 * PI * i / 28;
        // The first sine makes five lobes and the cosine stretches them unevenly. The radius stays
        // between 0.145 and 0.315 m, so the outline cannot cross itself.
        outline.push_back(Vec2(std::cos(angle), std::sin(angle)) *
                          (0.23F + 0.05F * std::sin(5 * angle) + 0.035F * std::cos(2 * angle)));
    }
    b.Extrude(Vec3(0), outline, 0.004F, color);
    // The third number of a drop is its radius, not a depth.
    for (const Vec3& drop : {Vec3(0.35F, 0.16F, 0.04F), Vec3(-0.33F, 0.2F, 0.03F), Vec3(-0.3F, -0.22F, 0.045F)})
        FlatRound(b, {drop.x, drop.y, -0.002F}, drop.z, color, 8);
}

}

void PaperBalls(MeshBuilder& b) {
    // Office white, a yellow note and a blue form: the paper of a desk, not lumps of one white.
    static constexpr Color PAPERS[] = {IVORY, Color::Hex(0xFBE7A1), Color::Hex(0xD9E9F5)};
    int seed = 0;
    // The y value is both the ball's radius and the height of its centre, so the ball rests on the
    // floor.
    for (const Vec3& ball : {Vec3(0.16F, 0.11F, 0.05F), Vec3(-0.18F, 0.09F, 0.14F), Vec3(-0.04F, 0.075F, -0.2F)}) {
        MeshShape faces, creases;
        // Seeds 1 to 3 give three different crumples, and the seed less one picks the paper. A
        // fourth ball would need a fourth colour.
        Crumple(ball.y, ++seed, faces, creases);
        const Color paper = PAPERS[seed - 1];
        b.Push(ball, {25.0F * seed, 40.0F * seed, 0}).Surface(std::move(faces), paper);
        // The shadow comes after the Pop, so it lies level on the floor and does not take on the
        // ball's tilt.
        b.Surface(std::move(creases), paper.Shaded(0.8F)).Pop().Shadow({ball.x, LIFT, ball.z}, Vec2(0.34F));
    }
    b.Push({0.08F, LIFT, -0.03F}, {90, 25, 0});
    FlatRect(b, Vec3(0), {0.46F, 0.34F}, SKY_BLUE);
    InRow(4, 0.07F, [&](float y, int) { FlatRect(b, {0, y, -0.002F}, {0.36F, 0.018F}, NAVY); });
    b.Pop();
}

void BananaPeel(MeshBuilder& b) {
    constexpr Color PEEL = Color::Hex(0xF8D33C);
    b.Limb({0, 0.05F, 0}, {0.03F, 0.19F, 0}, 0.06F, 0.035F, PEEL, 6)
        .Rod({0.03F, 0.2F, 0}, {0.06F, 0.28F, 0}, 0.016F, COFFEE, 5);
    // Four strips of skin lie round the stump. The growing extra yaw, 0 to 24 degrees, and the
    // darker tones break the symmetry.
    Around(b, UP * LIFT, 4, [&](int i) {
        b.Turned({12, 8.0F * i, 0})
            .Ellipsoid({0, 0.03F, 0.15F}, {0.055F, 0.018F, 0.16F}, PEEL.Shaded(1 - 0.04F * i), 6);
    });
    b.Shadow(UP * LIFT, Vec2(0.7F));
}

void SpiltCoffee(MeshBuilder& b) {
    b.Push(UP * LIFT, {90, 0, 0}).Place(Splat(COFFEE), Vec3(0)).Pop();
    // A roll of -95 degrees lays the cup on its side. The coloured band is about 4 mm wider than
    // the cup beneath it, so it shows all round.
    b.Push({0.18F, 0.09F, 0.05F}, {0, -25, -95})
        .Cone(Vec3(0), 0.075F, 0.052F, 0.22F, IVORY, 10)
        .Cone(UP * 0.06F, 0.073F, 0.064F, 0.09F, CORAL, 10)
        .Pop();
}

void MuddyPrints(MeshBuilder& b) {
    InRow(4, 0.2F, [&](float z, int i) {
        // Even steps fall on the left and odd ones on the right. Each print is a long sole with a
        // round heel 0.16 m behind it.
        const float x = i % 2 == 0 ? -0.11F : 0.11F;
        b.Disc({x, LIFT, z + 0.04F}, {0.065F, 0.1F}, COFFEE, 10).Disc({x, LIFT, z - 0.12F}, Vec2(0.05F), COFFEE, 8);
    });
}

void FallenLeaves(MeshBuilder& b) {
    static constexpr Color COLORS[] = {TERRACOTTA, MUSTARD, WINE};
    Around(b, UP * LIFT, 9, [&](int i) {
        // Each leaf lies 4 mm higher than the one before, so overlapping leaves do not share a
        // plane. The pitch of 74 degrees, not 90, leaves them slightly raised at one end.
        b.Push({0, 0.03F + 0.004F * i, 0.06F + 0.1F * (i % 3)}, {74, 70.0F * i, 0});
        Flat(b, Vec3(0), {{0, 0.13F}, {0.07F, 0.02F}, {0.05F, -0.06F}, {0, -0.11F}, {-0.05F, -0.06F}, {-0.07F, 0.02F}},
             COLORS[i / 2 % 3]);
        b.Pop();
    });
    b.Shadow(UP * LIFT, Vec2(0.85F));
}

Mesh::Recipe Splat(Color color) {
    return [=](MeshBuilder& b) { b.Place([=](MeshBuilder& wall) { Blot(wall, color); }, {0, 0, -0.006F}); };
}

void Scribble(MeshBuilder& b) {
    std::vector<Vec3> loops, zigzag;
    // The angle grows by 0.8 radians a step while the centre drifts 0.018 m sideways, which draws
    // a little over three loops from left to right.
    for (int i = 0; i <= 26; ++i)
        loops.emplace_back(-0.24F + 0.018F * i + 0.08F * std::cos(i * 0.8F), 0.1F + 0.12F * std::sin(i * 0.8F),
                           -0.008F);
    InRow(7, 0.09F, [&](float x, int i) { zigzag.emplace_back(x, i % 2 == 0 ? -0.1F : -0.24F, -0.008F); });
    b.Tube(loops, 0.014F, ALARM, 4).Tube(zigzag, 0.014F, Color::Hex(0x3D7BD9), 4);
}

void Cobweb(MeshBuilder& b) {
    constexpr Color SILK = Color::Hex(0x8A8F9A);
    for (int spoke = 0; spoke < 8; ++spoke) {
        b.Push({0, 0, -0.01F}, {0, 0, 45.0F * spoke});
        FlatRect(b, UP * 0.17F, {0.012F, 0.34F}, SILK);
        b.Push(Vec3(0), {0, 0, 22.5F});
        // A thread's length is 0.83 of its radius, about twice the tangent of 22.5 degrees, so
        // threads of neighbouring sectors meet at the spoke. At 0.28 m that is 0.23 m.
        for (const float radius : {0.1F, 0.19F, 0.28F}) FlatRect(b, UP * radius, {radius * 0.83F, 0.01F}, SILK);
        b.Pop().Pop();
    }
    b.Sphere({0.06F, -0.1F, -0.04F}, 0.05F, NAVY, 8);
    for (const float x : {0.04F, 0.08F}) FlatRound(b, {x, -0.095F, -0.09F}, 0.013F, IVORY, 6);
}

}
