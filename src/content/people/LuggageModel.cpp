/*
 * Paints the one piece of luggage that a look names, in the look's accent colour. The case and the
 * handbag are built round the origin of the LUGGAGE joint, which Skeleton puts on the floor for a
 * case and at the left hand otherwise. The backpack is fixed to TRUNK and moves with the back.
 */
#include "content/people/Models.h"

namespace Orvanstead::Content {
namespace {

using namespace Anatomy;

void Bag(const Sitter& sitter, Vec3 centre, Vec3 size, Color color) {
    sitter.b.Box(centre, size, Shaded(color), sitter.IsFar() ? 0 : 0.034F);
}

/// From the axle, with the handle straight above it.
void PaintRollingCase(const Sitter& sitter) {
    MeshBuilder& b = sitter.b.Joint(LUGGAGE);
    const Color color = sitter.look.accent;
    Bag(sitter, {0, 0.31F, -0.085F}, {0.34F, 0.5F, 0.21F}, color);
    b.Block(UP * CASE_HANDLE_HEIGHT, {0.19F, 0.035F, 0.035F}, IRON).Mirrored([&] {
        // The rods start at 0.5, inside the bag, whose top is at 0.31 + 0.25 = 0.56. Skeleton
        // seeks the handle at CASE_HANDLE_HEIGHT too, so a handle at another height would miss the
        // hand.
        b.Tube({{0.075F, 0.5F, 0}, {0.075F, CASE_HANDLE_HEIGHT, 0}}, 0.012F, STEEL, 3);
        // Leaves this run of the lambda only: a far case keeps its rods and loses wheels and
        // bands.
        if (sitter.IsFar()) return;
        b.Tube({{0.12F, 0.04F, -0.01F}, {0.16F, 0.04F, -0.01F}}, 0.042F, IRON, sitter.Sides(6, 4));
        b.Block({0.08F, 0.31F, -0.085F}, {0.03F, 0.506F, 0.216F}, Lerp(color, IVORY, 0.65F));
    });
}

void PaintBackpack(const Sitter& sitter) {
    MeshBuilder& b = sitter.b.Joint(TRUNK);
    const Color color = sitter.look.accent;
    Bag(sitter, {0, 0.3F, -0.24F}, {0.34F, 0.4F, 0.2F}, color);
    b.Block({0, 0.22F, -0.35F}, {0.22F, 0.15F, 0.05F}, color.Shaded(0.75F));
    b.Tube({{-0.2F, 0.55F, -0.28F}, {0.2F, 0.55F, -0.28F}}, 0.07F, CORAL, sitter.Sides(7, 5));
    if (sitter.IsFar()) return;
    b.Mirrored([&] {
        b.Tube({{0.11F, 0.5F, -0.15F},
                {0.115F, 0.545F, 0},
                {0.11F, 0.47F, 0.105F},
                {0.115F, 0.33F, 0.13F},
                {0.17F, 0.18F, 0.07F}},
               0.022F, color, sitter.Sides(4, 3));
    });
}

/// From the hand.
void PaintHandbag(const Sitter& sitter) {
    MeshBuilder& b = sitter.b.Joint(LUGGAGE).Push({-0.03F, 0, 0.02F}, {0, 55, 0});
    Bag(sitter, {0, -0.23F, 0}, {0.28F, 0.2F, 0.11F}, sitter.look.accent);
    b.Tube({{-0.08F, -0.14F, 0}, {-0.05F, -0.02F, 0}, {0.05F, -0.02F, 0}, {0.08F, -0.14F, 0}}, 0.012F, BRASS, 3);
    // Deeper than the bag by 0.015, so that the clasp shows on both faces.
    b.Block({0, -0.19F, 0}, {0.05F, 0.04F, 0.125F}, BRASS).Pop();
}

}

void PaintLuggage(const Sitter& sitter) {
    switch (sitter.look.luggage) {
    case Luggage::None: break;
    case Luggage::RollingCase: PaintRollingCase(sitter); break;
    case Luggage::Backpack: PaintBackpack(sitter); break;
    case Luggage::Handbag: PaintHandbag(sitter); break;
    }
}

}
