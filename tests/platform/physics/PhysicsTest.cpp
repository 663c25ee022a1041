/*
 * Exercises raycasts, trigger events, the character controller and rigid bodies against worlds
 * made of boxes. Box and Floor build the surroundings, Character and Walk move a body through them
 * in fixed steps, and Hits turns a ray's results into a string of names so that order and content
 * are compared at once. Doorman does the same for trigger events. Much of what is expected follows
 * from the default character's size, which the tests show to be about 0.3 in radius and 1.7 in
 * height.
 */
#include <gtest/gtest.h>

#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "support/Frames.h"

using namespace Platform;
using namespace Testing;

namespace {

Object& Box(const std::string& name, Vec3 center, Vec3 size, ColliderRole role = ColliderRole::Solid) {
    Object& object = Object::Create(name);
    object.SetPosition(center);
    object.Add<Collider>({.shape = Shape::Box(size), .role = role});
    return object;
}

// The top lies at y = 0, so a height in these tests is a height above the floor.
void Floor() { Box("floor", {0, -0.5F, 0}, {100, 1, 100}); }

CharacterController& Character(const std::string& tag = "Player") {
    Object& object = Object::Create(tag);
    object.SetTag(tag);
    return object.Add<CharacterController>({});
}

Vec3 Walk(CharacterController& character, Vec3 velocity, float seconds) {
    // Each step of 0.02 s also pulls the character down by 0.04, which keeps it on the ground as
    // it walks. Asking for 0.02 s makes exactly one step.
    for (float time = 0; time < seconds; time += 0.02F) character.Move((velocity - UP * 2.0F) * 0.02F);
    return character.GetObject().Position();
}

std::string Hits(const Ray& ray, float length = Physics::LONGEST_RAY, LayerMask layers = Physics::DEFAULT_LAYERS) {
    std::string names;
    // Names are joined in the order in which RaycastAll gives the hits, so nothing here may sort
    // them.
    for (const RaycastHit& hit : Physics::RaycastAll(ray, length, layers)) names += hit.collider->GetObject().Name();
    return names;
}

struct Doorman : Component, ITriggerListener {
    void OnTriggerEnter(const TriggerContact& other) override { heard += "+" + other.tag; }
    void OnTriggerExit(const TriggerContact& other) override { heard += "-" + other.tag; }
    std::string Listen() {
        RunFrames(3);
        // Hands over what was heard and empties the record, so each expectation sees only the
        // events since the one before.
        return std::exchange(heard, {});
    }
    std::string heard;
};

}

TEST(Rays, MeetWhatIsSolidOrATargetNearestFirst) {
    Box("c", {0, 0, 9}, Vec3(1));
    Box("a", {0, 0, 3}, Vec3(1), ColliderRole::Target).SetLayer(Layer::Interactable);
    Box("b", {0, 0, 6}, Vec3(1));
    Box("trigger", {0, 0, 2}, Vec3(1), ColliderRole::Trigger);
    Box("visitor", {0, 0, 1}, Vec3(1), ColliderRole::Visitor);
    Box("ignored", {0, 0, 4}, Vec3(1)).SetLayer(Layer::IgnoreRaycast);
    // The ray starts inside this box, which must not count as a hit.
    Box("around", Vec3(0), Vec3(1));

    EXPECT_EQ(Hits({}), "abc");
    // Boxes are met at their near faces: b at 5.5 lies within the length of 6, c at 8.5 does not.
    EXPECT_EQ(Hits({}, 6), "ab");
    EXPECT_EQ(Hits({}, INFINITY, Layer::Default), "bc");
    // A ray without a direction meets nothing.
    EXPECT_EQ(Hits({Vec3(0), Vec3(0)}), "");
    const auto hit = Physics::Raycast({});
    EXPECT_NEAR(hit->distance, 2.5, 0.005);
    EXPECT_NEAR(Dot(hit->normal, FORWARD), -1, 0.01);
}

TEST(Rays, SeeEveryChangeWithoutAFrameBetween) {
    Object& parent = Object::Create("parent");
    Object& box = Box("x", {0, 0, 3}, Vec3(1));
    box.SetParent(parent);
    EXPECT_EQ(Hits({}), "x");
    // The box now spans x = 1.5 to 2.5, beside the ray. Five times as wide, it spans -0.5 to 4.5
    // and is hit again.
    parent.SetPosition({2, 0, 0});
    EXPECT_EQ(Hits({}), "");
    box.SetLocalScale({5, 1, 1});
    EXPECT_EQ(Hits({}), "x");
    parent.SetActive(false);
    EXPECT_EQ(Hits({}), "");
    parent.SetActive(true);
    EXPECT_EQ(Hits({}), "x");
    parent.Destroy();
    // Unlike the changes above, destroying is given a frame before the ray is cast.
    RunFrames();
    EXPECT_EQ(Hits({}), "");
}

TEST(Rays, FindAThinCardFromAfar) {
    Box("card", {100, 1, 2}, {0.09F, 0.06F, 0.002F}).SetEulerAngles({20, 30, 0});
    const Vec3 eye{99, 1.6F, 0};
    // Aimed 0.02 beside the middle of a card whose half width is 0.045, then 0.12 beside it, which
    // has to miss.
    EXPECT_EQ(Hits({eye, Normalized(Vec3(100.02F, 1, 2) - eye)}), "card");
    EXPECT_EQ(Hits({eye, Normalized(Vec3(100.12F, 1, 2) - eye)}), "");
}

TEST(Triggers, PairEveryEnterWithOneExit) {
    Object& zone = Box("zone", {0, 1, 0}, Vec3(2), ColliderRole::Trigger);
    auto& doorman = zone.Add<Doorman>();
    Object& player = Character().GetObject();
    Object& guest = Character("Guest").GetObject();
    EXPECT_EQ(doorman.Listen(), "+Player+Guest");
    EXPECT_EQ(doorman.Listen(), "");

    // The zone ends at 1 on both axes, so the body's axis is 0.25 away on each and 0.35 from the
    // corner, more than its radius of 0.3. At {1.25, 0} the distance is only 0.25, so it is inside
    // again.
    player.SetPosition({1.25F, 0, 1.25F});
    EXPECT_EQ(doorman.Listen(), "-Player") << "only the boxes round them overlap at this corner";
    guest.SetActive(false);
    player.SetPosition({1.25F, 0, 0});
    EXPECT_EQ(doorman.Listen(), "-Guest+Player");
    guest.SetActive(true);
    EXPECT_EQ(doorman.Listen(), "+Guest");

    zone.SetActive(false);
    guest.Destroy();
    EXPECT_EQ(doorman.Listen(), "");
    zone.SetActive(true);
    // Nothing is told while the zone is inactive. Once it is back, both former visitors get their
    // exit, even the guest destroyed meanwhile, and only then is the player, who is still there,
    // announced anew.
    EXPECT_EQ(doorman.Listen(), "-Player-Guest+Player");
    zone.SetPosition({9, 1, 0});
    EXPECT_EQ(doorman.Listen(), "-Player");
}

TEST(CharacterController, SlidesAlongAJointedWallAtAnEvenPace) {
    Floor();
    for (float x = -1; x < 12; x += 1) Box("panel", {x, 1.5F, 1}, {1, 3, 0.1F});
    auto& character = Character();
    // Brings the character up against the wall first, so that the loop measures sliding alone.
    Walk(character, {0, 0, 2}, 1);
    for (int step = 0; step < 200; ++step) {
        const Vec3 before = character.GetObject().Position();
        const Vec3 after = Walk(character, {2, 0, 2}, 0.02F);
        // A step at 2 m/s is 0.04. The 200 steps cover 8 m and pass the joints between panels,
        // where neither a snag nor a jump is allowed. The wall's face is at 0.95, so a body of
        // radius 0.3 stays at z = 0.65.
        ASSERT_NEAR(after.x - before.x, 0.04, 0.004) << step;
        ASSERT_NEAR(after.z, 0.65, 0.002);
        ASSERT_NEAR(after.y, 0, 0.001);
        ASSERT_TRUE(character.IsGrounded());
    }
}

TEST(CharacterController, ClimbsOnlyLowEdges) {
    Floor();
    for (const auto& [height, isClimbed] : {std::pair{0.02F, true}, {0.2F, true}, {0.35F, false}, {1.0F, false}}) {
        // The edge begins at z = 1, so a body that passes z = 2 must be on top of it.
        Object& edge = Box("edge", {0, height / 2, 6}, {10, height, 10});
        const Vec3 end = Walk(Character(), {0, 0, 3}, 1);
        EXPECT_NEAR(end.y, isClimbed ? height : 0, 0.001) << height;
        EXPECT_EQ(end.z > 2, isClimbed) << height;
        // Takes this edge away before the next one is put in the same place.
        edge.SetActive(false);
    }
}

TEST(CharacterController, WalksOutOfANarrowGapThatItHasFallenInto) {
    Floor();
    Box("sofa", {-0.79F, 0.45F, 0}, {1, 0.9F, 2});
    Box("table", {0.79F, 0.35F, 0}, {1, 0.7F, 1});
    auto& character = Character();
    // The gap runs from -0.29 to 0.29, narrower than the body's 0.6. The body starts below both
    // tops, at 0.9 and 0.7, so it is wedged between the two from the outset.
    character.GetObject().SetPosition({0.01F, 0.6F, 0});
    for (int i = 0; i < 20; ++i) character.Move({0, -0.03F, 0});
    EXPECT_TRUE(character.IsGrounded());

    const Vec3 end = Walk(character, {0, 0, 3}, 1);
    EXPECT_GT(end.z, 2);
    EXPECT_NEAR(end.y, 0, 0.001);
}

TEST(CharacterController, OfNoWidthStillWalks) {
    Floor();
    Object& object = Object::Create("Point");
    // With no radius and no step height, the controller still has to cover nearly the full metre.
    CharacterController& point = object.Add<CharacterController>({.radius = 0, .stepHeight = 0});
    EXPECT_GT(Walk(point, {1, 0, 0}, 1).x, 0.9F);
}

TEST(CharacterController, PassesThroughNothing) {
    Box("floor", {0, -0.005F, 0}, {100, 0.01F, 100});
    Box("ceiling", {0, 3, 0}, {100, 0.01F, 100});
    Box("pane", {0, 1.5F, -2}, {100, 3, 0.01F});
    Box("left", {-0.7F, 1.5F, 4}, {0.1F, 3, 4}).SetEulerAngles({0, 15, 0});
    Box("right", {0.7F, 1.5F, 4}, {0.1F, 3, 4}).SetEulerAngles({0, -15, 0});
    auto& character = Character();
    const Object& body = character.GetObject();

    // One move long enough to cross both the ceiling and the pane many times over. The body stops
    // 0.3 before the pane's face at -1.995, and 1.7 below the ceiling's underside at 2.995.
    character.Move({0, 30, -30});
    EXPECT_NEAR(body.Position().z, -1.695, 0.01);
    EXPECT_NEAR(body.Position().y, 1.295, 0.01);
    EXPECT_FALSE(character.IsGrounded());
    character.Move({0, -1000, 0});
    EXPECT_NEAR(body.Position().y, 0, 0.001);
    EXPECT_LT(Walk(character, {0, 0, 5}, 4).z, 5.5F) << "the gap between the two is narrower than the body";
    EXPECT_LT(Walk(character, {0, 0, -5}, 1).z, 1) << "and it is not stuck there";
}

TEST(RigidBody, FallsStopsAtWallsAndComesToRest) {
    Floor();
    Box("wall", {0, 2, 1}, {20, 4, 0.05F});
    Object& box = Box("box", {0, 1.4F, 0}, {0.4F, 0.3F, 0.3F});
    auto& body = box.Add<RigidBody>({.isKinematic = true});
    RunSeconds(0.5);
    // Compared exactly, because a kinematic body must not fall at all.
    EXPECT_EQ(box.Position().y, 1.4F);

    body.SetKinematic(false);
    // At 25 m/s the box would cross the wall's thickness of 0.05 in 2 ms, so testing only where
    // each step ends could miss the wall.
    body.AddVelocity({0, 1, 25});
    ASSERT_TRUE(RunUntil("the box to come to rest", 10, [&] { return body.IsAtRest(); }));
    EXPECT_LT(box.Position().z, 1);
    // The range admits a box lying flat, with its centre at 0.15, as well as one standing on end
    // at 0.2.
    EXPECT_NEAR(box.Position().y, 0.175, 0.04);
    EXPECT_EQ(Hits({box.Position() + UP, -UP}), "boxfloor");

    // Moving a body that has come to rest must set it falling again, rather than leave it hanging
    // at y = 2.
    box.SetPosition({3, 2, -3});
    RunSeconds(3);
    EXPECT_LT(Distance(box.Position(), Vec3(3, 0.15F, -3)), 0.1F);
}
