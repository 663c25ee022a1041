/*
 * Turns tables of timed poses into the clips that a guest plays at the desk, on a seat and at the
 * vending machine. Sample eases between neighbouring keys, Once wraps a table as a clip that
 * blends the figure toward the sampled pose, and AddHeld or AddTriggered registers the clip as an
 * animator state with its fades. The clips hold a view of their keys and not a copy, so a table
 * has to outlive them, as the constants here do.
 */
#include "content/animations/Gestures.h"

#include <algorithm>
#include <span>

#include "content/people/Figure.h"
#include "platform/animation/Animator.h"

namespace Orvanstead::Content {
namespace {

// A table needs at least two keys, in order of rising time. A field left out of a pose keeps the
// default from Pose, so {} is standing at ease and not all zeros.
struct Key {
    float time;
    Pose pose;
};

constexpr float FADE = 0.25F;
/// A guest agrees for as long as the player takes to choose a room.
constexpr float AGREE_INTERVAL = 5;

// The grip gives back what the head takes: as `tilt` goes from 2 to 7, the grip's last angle falls
// from 6 to 1.
constexpr Pose Offering(float lift, float tilt) {
    return {.trunk = {5, -10, 0},
            .head = {-4, 6, tilt},
            .rightHand = OFFERING_HAND + UP * lift,
            .grip = {-10, 0, 8 - tilt},
            .mood = 0.2F};
}
constexpr Key OFFER[] = {{0, Offering(0, 2)}, {0.9F, Offering(0.025F, 7)}, {1.8F, Offering(0, 2)}};

constexpr Pose Nodding(float pitch) {
    return {.trunk = {pitch / 5, 0, 0}, .head = {pitch, 0, 0}, .mood = 0.6F, .eyesShut = 1};
}
// The nod is over at 1.1 and the figure then rests until 5, which spaces out the nods when the
// clip loops.
constexpr Key NOD[] = {{0, {}},    {0.25F, Nodding(16)}, {0.5F, Nodding(-4)}, {0.75F, Nodding(16)},
                       {1.1F, {}}, {AGREE_INTERVAL, {}}};

constexpr Pose Waving(float x) {
    return {.trunk = {0, 0, 4}, .head = {0, 0, 7}, .rightHand = {x, 1.27F, 0.25F}, .mood = 0.8F};
}
constexpr Key WAVE[] = {
    {0, {}},    {0.3F, Waving(0.39F)}, {0.5F, Waving(0.27F)}, {0.7F, Waving(0.39F)}, {0.9F, Waving(0.27F)},
    {1.3F, {}}, {AGREE_INTERVAL, {}}};

// The feet are left at their default places on the floor, so lowering the hips makes the legs
// bend.
constexpr Pose CROUCH{.shift = {0, -0.09F, -0.02F},
                      .trunk = {9, 0, 0},
                      .leftHand = {-0.2F, 1, 0.24F},
                      .rightHand = {0.2F, 1, 0.24F},
                      .mood = 0.8F,
                      .absorbed = 1};
constexpr Pose Leaping(float tilt) {
    return {.shift = {0, 0.13F, 0},
            .trunk = {-4, 0, tilt / 2},
            .head = {-8, 0, tilt},
            .leftHand = {-0.44F, 1.4F, 0.1F},
            .rightHand = {0.44F, 1.4F, 0.1F},
            .leftFoot = {-0.13F, 0.19F, -0.08F},
            .rightFoot = {0.13F, 0.19F, -0.08F},
            .mood = 1,
            .eyesShut = 1,
            .absorbed = 1};
}
// The last key is at ease apart from the smile, which is left for the fade to idle to take away.
constexpr Key CHEER[] = {
    {0, {}},         {0.22F, CROUCH},       {0.46F, Leaping(8)}, {0.72F, CROUCH}, {0.96F, Leaping(-8)},
    {1.22F, CROUCH}, {1.5F, {.mood = 0.8F}}};

constexpr Pose Sulking(float shake) {
    return {.shift = {0, -0.01F, 0},
            .trunk = {4, shake / 5, 0},
            .head = {5, shake, 0},
            .leftHand = {-0.27F, 0.76F, 0.06F},
            .rightHand = {0.27F, 0.76F, 0.06F},
            .mood = -1,
            .absorbed = 1};
}
constexpr Key SULK[] = {{0, {}},
                        {0.3F, Sulking(0)},
                        {0.52F, Sulking(20)},
                        {0.78F, Sulking(-20)},
                        {1.04F, Sulking(16)},
                        {1.3F, Sulking(0)},
                        {1.6F, {.trunk = {7, 0, 0}, .head = {12, 0, 0}, .mood = -1}}};

/// The seat is too high for such short legs, so they dangle.
constexpr Pose Seated(float kick) {
    // The feet swing opposite ways about 0.03: a kick of 0.07 puts the left at 0.1 and the right
    // at -0.04, and rolls the head by 4.2.
    return {.shift = {0, -0.07F, -0.27F},
            .trunk = {4, 0, 0},
            .head = {0, 0, 60 * kick},
            .leftHand = {-0.14F, 0.74F, 0.23F},
            .rightHand = {0.14F, 0.74F, 0.23F},
            .leftFoot = {-0.115F, 0.19F, 0.03F + kick},
            .rightFoot = {0.115F, 0.19F, 0.03F - kick}};
}
// The first and last keys are equal, so the loop closes without a jump.
constexpr Key SIT[] = {{0, Seated(0.07F)}, {0.6F, Seated(-0.07F)}, {1.2F, Seated(0.07F)}};

constexpr Pose Choosing(float glance) {
    return {.head = {-4, glance, glance / 3}, .rightHand = {0.07F, 1.13F, 0.24F}, .absorbed = 1};
}
constexpr Pose Pressing(float reach) {
    return {.trunk = {6, -14, 0}, .head = {0, 14, 0}, .rightHand = {0.2F, 1.15F, reach}, .absorbed = 1};
}
constexpr Pose WATCHING{.trunk = {8, 0, 0}, .head = {18, 0, 0}, .mood = 0.6F, .absorbed = 1};
constexpr Pose STOOPING{.shift = {0, -0.2F, -0.12F},
                        .trunk = {30, -18, 0},
                        .head = {-6, 12, 0},
                        .leftHand = {-0.2F, 0.66F, 0.28F},
                        .rightHand = {0.16F, 0.7F, 0.56F},
                        .absorbed = 1};
/// Turned from the machine, so that the lobby sees the can.
constexpr float ASIDE = -110;
constexpr Pose Holding(Vec3 leftHand, float mood) {
    return {.yaw = ASIDE,
            .head = {10, 0, 0},
            .leftHand = leftHand,
            .rightHand = {0.13F, 0.92F, 0.3F},
            .mood = mood,
            .absorbed = 1};
}
// From 0 to 1, `tip` takes the grip from -85 to -105 and the head from -10 to -18, while the hand
// rises by 0.05.
constexpr Pose Drinking(float tip) {
    return {.yaw = ASIDE,
            .trunk = {-3, -10, 0},
            .head = {-10 - 8 * tip, 10, 0},
            .leftHand = {-0.27F, 0.76F, 0.02F},
            .rightHand = {0.07F, 1.32F + 0.05F * tip, 0.3F - 0.01F * tip},
            .grip = {-85 - 20 * tip, 0, 0},
            .eyesShut = 1,
            .absorbed = 1};
}
constexpr Pose REFRESHED{.yaw = ASIDE,
                         .head = {-6, 0, 9},
                         .leftHand = {-0.08F, 0.8F, 0.22F},
                         .rightHand = {0.33F, 1.02F, 0.26F},
                         .mood = 1,
                         .eyesShut = 1,
                         .absorbed = 1};
// These times serve both the keys below and the cues in AddBuyingADrink, which keeps each event on
// its pose when a time is changed.
constexpr float PRESS_TIME = 1.6F;
constexpr float PICK_UP_TIME = 3.5F;
constexpr float PUT_AWAY_TIME = 9.9F;
// Two neighbouring keys with the same pose hold it still: the stoop lasts from 3.4 to 3.6, around
// the cue at 3.5. The turn back is shared between the last two steps, from -110 to -55 at 9.9 and
// to 0 at 10.5.
constexpr Key BUY[] = {
    {0, {}},
    {0.45F, Choosing(-14)},
    {1, Choosing(12)},
    {1.4F, Pressing(0.4F)},
    {PRESS_TIME, Pressing(0.52F)},
    {2.2F, WATCHING},
    {2.85F, WATCHING},
    {PICK_UP_TIME - 0.1F, STOOPING},
    {PICK_UP_TIME + 0.1F, STOOPING},
    {4.4F, Holding({-0.25F, 0.75F, 0.15F}, 0.7F)},
    {4.8F, Holding({0.03F, 1.03F, 0.27F}, 0)},
    {5.2F, Holding({-0.2F, 0.95F, 0.25F}, 0.7F)},
    {5.8F, Drinking(0)},
    {6.4F, Drinking(0.7F)},
    {6.8F, Drinking(0.4F)},
    {7.6F, Drinking(1)},
    {8.3F, REFRESHED},
    {9.2F, REFRESHED},
    {PUT_AWAY_TIME, {.yaw = ASIDE / 2, .rightHand = {0.24F, 0.68F, -0.12F}}},
    {10.5F, {}},
};

Pose Sample(std::span<const Key> keys, float time) {
    // The search leaves out the first key, so there is always one before `next`, and the last,
    // which is the answer when no other key is late enough. In OFFER, time 1.2 lies past 0.9, so
    // `next` is the key at 1.8 and the share before easing is a third.
    const auto next = std::ranges::lower_bound(keys.begin() + 1, keys.end() - 1, time, {}, &Key::time);
    const Key& last = *std::prev(next);
    return Blend(last.pose, next->pose, SmoothStep(InverseLerp(last.time, next->time, time)));
}

// The clip is as long as the time of its last key. The playhead's weight is handed on with the
// pose, so that a fade can mix this clip with another.
Clip Once(Ref<Figure> figure, std::span<const Key> keys, std::vector<Clip::Cue> events = {}) {
    return {.length = keys.back().time,
            .pose = [figure, keys](const Playhead& at) { figure->BlendToward(Sample(keys, at.time), at.weight); },
            .events = std::move(events)};
}

Clip Looped(Figure& figure, std::span<const Key> keys) {
    Clip clip = Once(figure, keys);
    clip.loop = true;
    return clip;
}

/// Loops for as long as the parameter has that value.
void AddHeld(Figure& figure, const std::string& state, std::span<const Key> keys, const Animator::Condition& when) {
    // The way in starts from idle alone and the way out waits for the parameter to be 0.
    // "AgreeState" therefore has to return to 0 between nodding and waving.
    figure.Animator()
        .AddState(state, Looped(figure, keys))
        .AddTransition({.from = Figure::IDLE, .to = state, .when = {when}, .fade = FADE})
        .AddTransition({.from = state, .to = Figure::IDLE, .when = {{when.parameter, 0}}, .fade = FADE});
}

/// Plays once, whatever the figure was doing.
void AddTriggered(Figure& figure, const std::string& trigger, Clip clip) {
    // The first transition names no state to come from, which lets the trigger interrupt. The way
    // back has no condition and fades for 0.5, twice as long as the way in.
    figure.Animator()
        .AddState(trigger, std::move(clip))
        .AddTransition({.to = trigger, .when = {{trigger}}, .fade = FADE})
        .AddTransition({.from = trigger, .to = Figure::IDLE, .fade = 2 * FADE});
}

// The event sits on the last key, so the guest is told to move on only once the reaction has
// played out: at 1.5 for CHEER and 1.6 for SULK.
void AddReaction(Figure& figure, const std::string& trigger, std::span<const Key> keys) {
    AddTriggered(figure, trigger, Once(figure, keys, {{keys.back().time, "AnimEvent_MoveNextRoom"}}));
}

}

void AddDeskGestures(Figure& figure) {
    AddHeld(figure, "Give", OFFER, {"IsGive"});
    AddHeld(figure, "Nod", NOD, {"AgreeState", 1});
    AddHeld(figure, "Wave", WAVE, {"AgreeState", 2});
    AddReaction(figure, "IsNiceRoom", CHEER);
    AddReaction(figure, "IsBadRoom", SULK);
}

void AddSitting(Figure& figure) { AddHeld(figure, "Sit", SIT, {"IsSit"}); }

void AddBuyingADrink(Figure& figure) {
    AddTriggered(figure, "IsVendingMachine",
                 Once(figure, BUY,
                      {{PRESS_TIME, "AnimEvent_PlayVendingMachineSound"},
                       {PICK_UP_TIME, "AnimEvent_ShowPickupItem"},
                       {PUT_AWAY_TIME, "AnimEvent_ShowPickdownItem"}}));
}

}
