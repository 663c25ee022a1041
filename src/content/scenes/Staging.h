#pragma once

#include <span>
#include <vector>

#include "platform/core/Color.h"
#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Object.h"
#include "player/interaction/InteractableBase.h"

/// What every place is put together with.
namespace Orvanstead::Content {

/// A child that marks a place and a heading. At a yaw of 0 whoever stands there looks along +z.
Object& AddPoint(Object& parent, std::string name, Vec3 position, float yaw = 0);

/// A place and a heading, for a table of points.
struct Spot {
    Vec3 position;
    float yaw = 0;
};
/// A point of that name at each of the spots, in their order.
std::vector<Ref<Object>> AddPoints(Object& parent, const std::string& name, std::span<const Spot> spots);
/// A child of that name that shows the shared mesh of that name.
Object& AddModel(Object& parent, const std::string& name, Mesh::Recipe recipe, Vec3 position = Vec3(0), float yaw = 0);
/// A line of text on a sign, read from the -z side. `size` is in metres, and the text is as high as fits.
Object& AddLettering(Object& parent, const std::string& text, Vec3 position, float yaw, Vec2 size, Color color);

/// A box that stops the player, and that guests walk round.
Collider& AddObstacle(Object& object, Vec3 center, Vec3 size);
/// Ground at y = 0 for the player and the guests, between two corners of x and z.
void AddGround(Object& object, Vec2 min, Vec2 max);
/// Gives the object an outline, for an interactable that is pointed at by `collider`.
InteractableBase::Setup Focusable(Collider& collider, EGuideMessage guide);

/// A model at its place.
struct Prop {
    Mesh::Recipe model;
    Vec3 position{0};
    float yaw = 0;
    /// Of the box, standing on its origin, that nobody walks through; 0 for what is in nobody's way.
    Vec3 size{0};
    float scale = 1;
};

/// The blob beneath a prop's box: how high it lies, how far it spreads beyond the box and how dark it is.
struct PropShadow {
    /// Above any rug.
    float height = 0.012F;
    float spill = 0.4F;
    float strength = 0.38F;
};
/// Places the props, each with a shadow beneath it when it has a box.
void PaintProps(MeshBuilder& b, const std::vector<Prop>& props, const PropShadow& shadow = {});

/// Adds the props as one baked mesh, shared under that name, with their obstacles and the shadows beneath them.
Object& AddProps(Object& parent, const std::string& name, std::vector<Prop> props);

}
