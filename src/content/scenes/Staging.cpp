/*
 * Puts scenes together from small parts, each added to the object it is given. Props take the
 * longest path: the whole list is painted into one mesh, then read again so that those with a box
 * get an obstacle of their own. An obstacle or a stretch of ground is entered both as a collider
 * and as a navigation source, and the two must describe the same box.
 */
#include "content/scenes/Staging.h"

#include "platform/navigation/NavSource.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"

namespace Orvanstead::Content {
namespace {

constexpr float GROUND_THICKNESS = 1;

}

Object& AddPoint(Object& parent, std::string name, Vec3 position, float yaw) {
    return parent.AddChild(std::move(name), position, {0, yaw, 0});
}

std::vector<Ref<Object>> AddPoints(Object& parent, const std::string& name, std::span<const Spot> spots) {
    std::vector<Ref<Object>> points;
    for (const Spot& spot : spots) points.emplace_back(AddPoint(parent, name, spot.position, spot.yaw));
    return points;
}

Object& AddModel(Object& parent, const std::string& name, Mesh::Recipe recipe, Vec3 position, float yaw) {
    Object& model = AddPoint(parent, name, position, yaw);
    // The name is also the key of the shared mesh, so one name has to stand for one recipe.
    model.Add<MeshRenderer>(Mesh::Shared(name, std::move(recipe)));
    return model;
}

Object& AddLettering(Object& parent, const std::string& text, Vec3 position, float yaw, Vec2 size, Color color) {
    constexpr float FONT_SIZE = 60;
    // One line fills the height of the sign: at 0.5 m this gives 120 * LINE_HEIGHT units per
    // metre, so the canvas is 60 * LINE_HEIGHT units high, one line at FONT_SIZE.
    const float unitsPerMetre = FONT_SIZE * Label::LINE_HEIGHT / size.y;
    Object& place = AddPoint(parent, "Lettering", position, yaw);
    Object& sign = place.AddChild("Sign");
    Canvas::InWorld(sign, size * unitsPerMetre, unitsPerMetre);
    RectTransform::AddChild(sign, "SignText")
        .GetObject()
        .Add<Label>({.text = text,
                     .fontSize = FONT_SIZE,
                     .color = color,
                     .minFontSize = FONT_SIZE / 2,
                     .wrap = false,
                     .effect = {.outline = color, .outlineWidth = 0.015F}});
    return place;
}

Collider& AddObstacle(Object& object, Vec3 center, Vec3 size) {
    object.Add<NavSource>(NavSource::Obstacle(center, size));
    return object.Add<Collider>({.shape = Shape::Box(size), .center = center});
}

void AddGround(Object& object, Vec2 min, Vec2 max) {
    // The slab hangs below y = 0: corners (-2, 0) and (4, 10) give a centre of (1, -0.5, 5) and a
    // size of (6, 1, 10).
    const Vec3 center{(min.x + max.x) / 2, -GROUND_THICKNESS / 2, (min.y + max.y) / 2};
    const Vec3 size{max.x - min.x, GROUND_THICKNESS, max.y - min.y};
    object.Add<NavSource>(NavSource::Floor(center, size));
    object.Add<Collider>({.shape = Shape::Box(size), .center = center});
}

InteractableBase::Setup Focusable(Collider& collider, EGuideMessage guide) {
    Object& object = collider.GetObject();
    object.SetLayer(Layer::Interactable);
    return {.collider = collider, .outlinable = object.Add<Outline>(), .guideType = guide};
}

void PaintProps(MeshBuilder& b, const std::vector<Prop>& props, const PropShadow& shadow) {
    for (const Prop& prop : props) {
        b.Place(prop.model, prop.position, prop.yaw, prop.scale);
        // The box is used as given, so `scale` alters the model but neither its shadow nor its
        // obstacle.
        if (prop.size == Vec3(0)) continue;
        b.Turned({0, prop.yaw, 0})
            .Shadow(prop.position + UP * shadow.height, Vec2(prop.size.x, prop.size.z) + shadow.spill, shadow.strength);
    }
}

Object& AddProps(Object& parent, const std::string& name, std::vector<Prop> props) {
    // The recipe gets a copy, since the loop below still reads the list.
    Object& group = AddModel(parent, name, [props](MeshBuilder& b) {
        PaintProps(b, props);
        b.Bake(0.3F, 2);
    });
    for (const Prop& prop : props) {
        if (prop.size != Vec3(0))
            AddObstacle(AddPoint(group, "Obstacle", prop.position, prop.yaw), UP * (prop.size.y / 2), prop.size);
    }
    return group;
}

}
