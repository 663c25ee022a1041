#pragma once

#include "content/models/Materials.h"

namespace Orvanstead::Content {

struct BedStyle {
    static constexpr float LENGTH = 2.2F;
    static constexpr float HEIGHT = 0.62F;

    float width = 1.3F;
    Color wood = OAK;
    Color blanket = SKY_BLUE;
    /// Of the runner across the foot and of the cushions.
    Color accent = IVORY;
    /// 1 is plain boards, 2 is upholstered, 3 has four posts and a canopy.
    int grade = 1;
};

/// A bed is its frame and one of the two beddings. Its foot is its front.
Mesh::Recipe BedFrame(const BedStyle& style);
Mesh::Recipe MadeBedding(const BedStyle& style);
Mesh::Recipe RumpledBedding(const BedStyle& style);

inline constexpr Vec3 NIGHTSTAND_SIZE{0.62F, 0.58F, 0.5F};
Mesh::Recipe Nightstand(Color wood);
inline constexpr Vec3 WARDROBE_SIZE{1.3F, 2.1F, 0.6F};
Mesh::Recipe Wardrobe(Color wood);
/// For a cabinet, 1.1 m wide.
void Television(MeshBuilder& b);
/// These three are for walls; the last two have their origin at the floor.
Mesh::Recipe CoatRail(Color wood);
void Radiator(MeshBuilder& b);
Mesh::Recipe BathroomDoor(Color color);
/// For a table: a bottle on ice.
void IceBucket(MeshBuilder& b);
/// Bills and coins, left for the cleaner.
void Tip(MeshBuilder& b);

}
