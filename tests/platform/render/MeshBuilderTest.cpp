/*
 * Checks the geometry builder by measuring finished meshes instead of comparing them with stored
 * ones. A recipe is a callable that draws on a MeshBuilder; Finish() then yields a MeshData in
 * which three successive indices make one triangle. The tests judge it by enclosed volume, by
 * triangle and vertex counts, by the order of its parts and by the colour of single vertices. The
 * last test goes through Mesh instead and counts the outline lines its silhouette gives for a
 * chosen eye.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/MeshBuilder.h"
#include "platform/render/mesh/MeshData.h"
#include "platform/render/mesh/Silhouette.h"

namespace Platform {
namespace {

// Default-made, yet the tests lean on its value: the baking test expects 255 in green where
// nothing shades the floor, and the hiding test needs a box of this colour to count as opaque.
constexpr Color WHITE;

/// Comes out right only for a closed surface whose triangles all face outward.
float Volume(const MeshData& mesh) {
    // Shifting all corners alike leaves the volume of a closed surface unchanged but exposes a
    // missing face: without the shift, a face in a plane through the origin would add nothing to
    // the sum, so its absence would go unnoticed.
    const auto corner = [&](size_t i) { return mesh.vertices[mesh.indices[i]].position + Vec3(3, 5, 7); };
    float volume = 0;
    // Each triangle spans a tetrahedron with the origin, whose signed volume is a sixth of the
    // triple product. What lies outside the solid is counted with both signs and cancels, while a
    // triangle wound the wrong way subtracts where it should add.
    for (size_t i = 0; i < mesh.indices.size(); i += 3)
        volume += Dot(corner(i), Cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

// The mesh must have at least one vertex, as the result of the search is dereferenced unchecked.
// The reference points into the mesh and is valid only as long as its vertices are.
const MeshVertex& NearestVertex(const MeshData& mesh, Vec3 point) {
    return *std::ranges::min_element(mesh.vertices, {},
                                     [&](const MeshVertex& vertex) { return Distance(vertex.position, point); });
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardAlsoWhenMirrored) {
    // Volumes are those of the ideal shapes, except for the ball: flat facets cut inside the true
    // surface, so it is held to 3.75 and not to 4 PI / 3, about 4.19. Its rounding of 5 is far
    // more than half its size, which must still give a ball of radius 1.
    const struct {
        const char* name;
        Mesh::Recipe recipe;
        float volume;
    } cases[] = {
        {"box",
         [](MeshBuilder& b) {
             b.Box({2, 2, 3}, {3, 1, 2}, WHITE);
         },
         6},
        {"box rounded to a ball", [](MeshBuilder& b) { b.Box({}, Vec3(2), WHITE, 5); }, 3.75F},
        {"block",
         [](MeshBuilder& b) {
             b.Turned({10, 20, 30}).Block({}, {1, 2, 3}, WHITE);
         },
         6},
        {"cone", [](MeshBuilder& b) { b.Cone({}, 1, 0, 3, WHITE); }, PI},
        {"ellipsoid",
         [](MeshBuilder& b) {
             b.Ellipsoid({}, {1, 2, 3}, WHITE);
         },
         8 * PI},
        {"hanging dome",
         [](MeshBuilder& b) {
             // Half an ellipsoid, 2 PI / 3 * 1 * 3 * 1 = 2 PI. The negative height flips the shape
             // over, which must not turn its triangles inside out.
             b.Dome({}, {1, -3, 1}, WHITE);
         },
         2 * PI},
        {"capsule",
         [](MeshBuilder& b) {
             // A cylinder of 2 PI between two half balls of together 4 PI / 3.
             b.Capsule({}, {0, 0, 2}, 1, WHITE);
         },
         10 * PI / 3},
        {"torus", [](MeshBuilder& b) { b.Torus({}, 3, 1, WHITE); }, 6 * PI * PI},
        {"tube",
         [](MeshBuilder& b) {
             // The repeated point makes a stretch of no length, which has no direction of its own
             // and must neither break the tube nor add to its length of 40.
             b.Tube({{0, 0, 0}, {0, 20, 0}, {0, 20, 0}, {0, 40, 0}}, 1, WHITE);
         },
         40 * PI},
        {"concave, clockwise",
         [](MeshBuilder& b) {
             // An L of area 2 * 1 + 1 * 1 = 3, extruded by 2. The point (0, 1) lies on a straight
             // edge, so the triangulation also meets a corner that does not turn.
             b.Extrude({}, {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 2, WHITE);
         },
         6},
        {"plate rounded to a disc",
         [](MeshBuilder& b) {
             b.Plate({}, {2, 2, 1}, 1, WHITE);
         },
         PI},
    };
    for (const auto& [name, recipe, volume] : cases) {
        MeshBuilder builder;
        // Mirrored leaves both the recipe's shape and its reflection in the mesh, hence the
        // division by 2 below. A reflection reverses winding; were that not made good, the second
        // half would count as negative and the sum would fall to about 0.
        builder.Mirrored([&builder, &paint = recipe] { paint(builder); });
        EXPECT_NEAR(Volume(*builder.Finish()) / 2, volume, volume * 0.04F) << name;
    }
}

TEST(MeshBuilder, WhatLiesWhollyInsideAnOpaqueBoxOnTheSameJointIsLeftOut) {
    const auto triangles = [](const Mesh::Recipe& recipe) {
        MeshBuilder builder;
        recipe(builder);
        return builder.Finish()->TriangleCount();
    };
    const auto crate = [](MeshBuilder& b) { b.Box({}, Vec3(2), WHITE, 0.3F); };
    const int alone = triangles(crate);
    // Counts the triangles that the content adds to those of the crate alone, so 0 means that it
    // was dropped entirely.
    const auto inside = [&](const Mesh::Recipe& content) {
        return triangles([&](MeshBuilder& b) { crate(b), content(b); }) - alone;
    };

    EXPECT_EQ(inside([](MeshBuilder& b) { b.Block({0.2F, 0, 0}, Vec3(1), WHITE).Sphere({}, 0.5F, WHITE); }), 0);
    EXPECT_EQ(inside([](MeshBuilder& b) {
                  // Turned by 45 degrees, the bar's half length of 1.1 reaches about 0.78 along
                  // both x and z, within the rounded edge. Unturned it would stick out by 0.1
                  // through a side at 1.
                  b.Turned({0, 45, 0}).Block({}, {2.2F, 0.1F, 0.1F}, WHITE);
              }),
              0)
        << "into the rounded edges";
    EXPECT_EQ(inside(crate), alone) << "a surface does not hide its twin";
    // Spans x from 0.55 to 1.05, just past the side at 1.
    EXPECT_GT(inside([](MeshBuilder& b) { b.Block({0.8F, 0, 0}, Vec3(0.5F), WHITE); }), 0) << "out through a side";
    // The same block would be hidden on the crate's joint. On another joint it can be posed apart
    // from the crate, so its triangles have to stay.
    EXPECT_GT(inside([](MeshBuilder& b) { b.Joint(1).Block({}, Vec3(1), WHITE); }), 0) << "free to move out";
    EXPECT_EQ(triangles([](MeshBuilder& b) { b.Box({}, Vec3(2), Color(1, 1, 1, 0.5F)).Block({}, Vec3(1), WHITE); }),
              triangles([](MeshBuilder& b) { b.Box({}, Vec3(2), Color(1, 1, 1, 0.5F)); }) + 12)
        << "glass hides nothing";
}

TEST(MeshBuilder, VerticesAlikeInEveryWayAreKeptOnce) {
    const auto build = [](const Mesh::Recipe& recipe) {
        MeshBuilder builder;
        recipe(builder);
        return builder.Finish();
    };
    const auto one = build([](MeshBuilder& b) { b.Box({}, Vec3(1), WHITE); });
    const auto twice = build([](MeshBuilder& b) { b.Box({}, Vec3(1), WHITE).Box({}, Vec3(1), WHITE); });
    const auto twoColours = build([](MeshBuilder& b) { b.Box({}, Vec3(1), WHITE).Box({}, Vec3(1), Color(1, 0, 0)); });
    // Welding merges vertices only: the second box keeps its own triangles, which point at the
    // vertices of the first.
    EXPECT_EQ(twice->TriangleCount(), 2 * one->TriangleCount());
    EXPECT_EQ(twice->vertices.size(), one->vertices.size());
    // Colour is part of what makes vertices alike, so the red box can share none with the white
    // one.
    EXPECT_EQ(twoColours->vertices.size(), 2 * one->vertices.size());
    for (size_t i = 0; i < twice->indices.size(); ++i) {
        const MeshVertex& welded = twice->vertices[twice->indices[i]];
        // The index list of the double box should be the single one twice over, so the remainder
        // finds the matching corner. Comparing values and not indices leaves the numbering of
        // vertices free.
        const MeshVertex& original = one->vertices[one->indices[i % one->indices.size()]];
        EXPECT_EQ(welded.position, original.position) << "corner " << i;
        EXPECT_EQ(welded.normal, original.normal) << "corner " << i;
    }
}

TEST(MeshBuilder, WhatIsLaidOnASurfaceIsDrawnBeforeItAndWhatIsSeeThroughInTheOrderLaid) {
    const Color glass(1, 1, 1, 0.5F);
    MeshBuilder builder;
    // A desk, planks laid on its top, a box on the planks, and two panes above, the lower laid first.
    builder.Box({0, 0.5F, 0}, {2, 1, 2}, WHITE)
        .Floor({0, 1.01F, 0}, {1.5F, 1.5F}, Pattern::Planks(WHITE))
        .Block({0, 1.2F, 0}, Vec3(0.2F), WHITE)
        .Block({0, 2.5F, 0}, Vec3(0.2F), glass)
        .Block({0, 3.5F, 0}, Vec3(0.2F), glass);
    const auto mesh = builder.Finish();
    ASSERT_EQ(mesh->parts.size(), 3U);
    const MeshPart& planks = mesh->parts[0];
    const MeshPart& plain = mesh->parts[1];
    const MeshPart& panes = mesh->parts[2];
    EXPECT_TRUE(planks.pattern) << "laid after the desk's own part began";
    EXPECT_EQ(plain.layer, MeshLayer::Solid);
    EXPECT_FALSE(plain.pattern);
    EXPECT_EQ(panes.layer, MeshLayer::Blended);

    // Gives the mean height of each triangle in a part, in the order drawn.
    const auto heights = [&](const MeshPart& part) {
        std::vector<float> middles;
        for (int i = part.firstIndex; i < part.firstIndex + part.indexCount; i += 3) {
            float sum = 0;
            for (int k = 0; k < 3; ++k) sum += mesh->vertices[mesh->indices[static_cast<size_t>(i + k)]].position.y;
            middles.push_back(sum / 3);
        }
        return middles;
    };
    const std::vector<float> solid = heights(plain), blended = heights(panes);
    ASSERT_FALSE(solid.empty());
    // The desk's top is at 1.0 and the small box starts at 1.2 - 0.1 = 1.1, so 1.05 tells their
    // triangles apart.
    EXPECT_GT(solid.front(), 1.05F) << "the box on the planks comes first";
    EXPECT_LE(solid.back(), 1.0F) << "and the desk last";
    // The projection reduces each height to above or below 1.05, and greater puts true before
    // false: all triangles of the box precede all of the desk, in whatever order within each.
    EXPECT_TRUE(std::ranges::is_sorted(solid, std::greater{}, [](float y) { return y > 1.05F; }));
    ASSERT_FALSE(blended.empty());
    EXPECT_LT(blended.front(), 3.0F) << "blending is drawn in the order laid";
    EXPECT_GT(blended.back(), 3.0F);
}

TEST(MeshBuilder, ShapesWithoutSubstanceLeaveNoTriangles) {
    MeshBuilder builder;
    // Also covers baking an empty builder and a Pop with nothing pushed before it.
    builder.Bake().Pop().Sphere({}, 0, WHITE).Lathe({}, {}, WHITE).Tube({{1, 1, 1}}, 1, WHITE).Polygon({}, WHITE);
    builder.Extrude({}, {{1, 1}, {1, 1}, {1, 1}}, 1, WHITE).Wall({1, 1}, {1, 1}, 0, 3, WHITE).Box({}, Vec3(0), WHITE);
    EXPECT_EQ(builder.Finish()->TriangleCount(), 0);
}

TEST(MeshBuilder, BakingDarkensUnderFurnitureWarmsBesideLampsAndLeavesOpenFloorUncut) {
    MeshBuilder builder;
    builder.Floor({}, {12, 12}, WHITE).Occluder({3, 0.4F, 3}, {2, 0.2F, 2}).Lamp({-3, 0.5F, -3}).Bake();
    const auto room = builder.Finish();
    // Looks at the floor right under the occluder. The floor reaches from -6 to 6, so a plain quad
    // would have vertices only at its corners; baking has to cut it finer for one to lie near
    // here.
    EXPECT_LT(NearestVertex(*room, {3, 0, 3}).color.g, 180);
    EXPECT_EQ(NearestVertex(*room, {-6, 0, 6}).color.g, 255);
    EXPECT_GT(NearestVertex(*room, {-3, 0, -3}).light.r, 40);
    EXPECT_EQ(NearestVertex(*room, {-6, 0, 6}).light.r, 0);

    // With no occluder and no lamp the floor stays a quad of two triangles.
    EXPECT_EQ(MeshBuilder().Bake().Floor({}, {12, 12}, WHITE).Finish()->TriangleCount(), 2);
}

}

TEST(Silhouette, SheetsAreOutlinedOnlyFromTheFrontAndNeverWherePaintedOnAFace) {
    const auto linesSeen = [](const Mesh::Recipe& recipe, Vec3 eye) {
        // The single identity matrix is the pose of the one joint these recipes use.
        const Mat4 inPlace(1);
        std::vector<Silhouette::Line> lines;
        Mesh(recipe).Silhouette().Trace({&inPlace, 1}, eye, lines);
        return lines.size();
    };
    const auto block = [](MeshBuilder& b) { b.Block({}, Vec3(2), WHITE); };
    const auto painted = [&](MeshBuilder& b) {
        block(b);
        // One panel floats 0.004 before the block's face at z = -1 and the other lies exactly in
        // it, turned by 30 degrees. Both must count as paint and add no lines from either eye.
        b.Panel({0, 0, -1.004F}, Vec2(1), WHITE).Turned({0, 0, 30}).Panel({0.3F, 0, -1}, Vec2(0.5F), WHITE);
    };
    const auto card = [](MeshBuilder& b) { b.Panel({5, 0, 0}, Vec2(1), WHITE); };
    const Vec3 front{0, 0.5F, -10}, behind{0, 0.5F, 10};

    // From here only the front face is in view, and its four edges form the outline.
    EXPECT_GE(linesSeen(block, front), 4U);
    for (const Vec3& eye : {front, behind}) EXPECT_EQ(linesSeen(painted, eye), linesSeen(block, eye));
    EXPECT_EQ(linesSeen(card, front), 4U);
    EXPECT_EQ(linesSeen(card, behind), 0U) << "a sheet is not drawn from behind";
}

}
