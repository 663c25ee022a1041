#pragma once

#include "content/models/Materials.h"

/// Cheap shapes that many models share. The flat ones face -z.
namespace Orvanstead::Content {

/// A convex outline, clockwise, round `centre`.
void Flat(MeshBuilder& b, Vec3 centre, const std::vector<Vec2>& outline, const Paint& paint);
/// Two triangles, which neither cast nor catch fine shade.
void FlatRect(MeshBuilder& b, Vec3 centre, Vec2 size, const Paint& paint);
void FlatRound(MeshBuilder& b, Vec3 centre, float radius, const Paint& paint, int sides = 12);
void FlatStar(MeshBuilder& b, Vec3 centre, float radius, const Paint& paint);
/// A panel that stands `depth` proud of a surface on sloping edges: ten triangles.
void Raised(MeshBuilder& b, Vec3 centre, Vec2 size, float depth, Color color);
/// A moulded frame round an opening of `size`.
void Frame(MeshBuilder& b, Vec3 centre, Vec2 size, float width, float depth, Color color);
/// Runs `spoke` once for each of `count` even turns about the upright through `centre`.
void Around(MeshBuilder& b, Vec3 centre, int count, const std::function<void(int index)>& spoke);
/// Runs `item` for each of `count` places, `spacing` apart and centred on 0.
void InRow(int count, float spacing, const std::function<void(float offset, int index)>& item);

}
