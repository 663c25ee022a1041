/*
 * Models and animates two cleaning tools, a scrubbing brush and a hand blower. Each tool is an
 * inactive object with a model inside it: the outer object is for the caller to place and switch
 * on, while the animation moves the model alone. Switching a tool on starts its looping particles
 * and its animation together. The blower also watches the brush, so the brush has to be made
 * first.
 */
#include "content/templates/CleaningTools.h"

#include "content/models/Strokes.h"
#include "content/scenes/Staging.h"
#include "content/templates/Effects.h"
#include "foundation/audio/PlaySFXObject.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/animation/Ease.h"
#include "platform/render/DrawGate.h"

namespace Orvanstead::Content {
namespace {

constexpr float STROKE_SECONDS = 0.36F;
/// Larger than life, since it scrubs up to three metres away.
constexpr float BRUSH_SCALE = 1.6F;
// Where the blower is held relative to the camera: to the right, below the middle and in front.
constexpr Vec3 BLOWER_GRIP{0.3F, -0.25F, 0.7F};
// The distance from the blower's origin to the tip of its nozzle. The mesh and the spray both use
// it, so that the air leaves from the tip.
constexpr float NOZZLE_LENGTH = 0.42F;

void Brush(MeshBuilder& b) {
    // The bristles stand on y = 0, the plane that touches the scrubbed surface. They reach 0.07,
    // just into the board, whose underside is at 0.065. Even ones are mustard and odd ones cream.
    InRow(6, 0.048F, [&](float x, int i) { b.Cone({x, 0, 0}, 0.05F, 0.035F, 0.07F, i % 2 == 0 ? MUSTARD : CREAM, 6); });
    b.Box({0, 0.09F, 0}, {0.34F, 0.05F, 0.13F}, TEAL, 0.024F)
        .Tube(SmoothPath({{-0.11F, 0.1F, 0}, {-0.08F, 0.18F, 0}, {0.08F, 0.18F, 0}, {0.11F, 0.1F, 0}}), 0.02F, CORAL,
              8);
}

void Blower(MeshBuilder& b) {
    // The body lies along z with the nozzle pointing forward. A cone is built upright, so the last
    // one is given a quarter turn about x to lie along the barrel. It runs from 0.1 to 0.41 and
    // ends inside the dark ring at the tip.
    b.Capsule({0, 0, -0.06F}, {0, 0, 0.06F}, 0.07F, Shaded(CORAL), 14)
        .Rod({-0.075F, 0, -0.02F}, {0.075F, 0, -0.02F}, 0.05F, NAVY, 14)
        .Rod({-0.08F, 0, -0.02F}, {0.08F, 0, -0.02F}, 0.022F, BRASS, 10)
        .Tube(SmoothPath({{0, 0.04F, -0.09F}, {0, 0.11F, -0.06F}, {0, 0.11F, 0.04F}, {0, 0.05F, 0.08F}}), 0.013F, NAVY,
              8)
        .Rod({0, 0, 0.11F}, {0, 0, 0.14F}, 0.048F, BRASS, 12)
        .Rod({0, 0, NOZZLE_LENGTH - 0.03F}, {0, 0, NOZZLE_LENGTH}, 0.032F, NAVY, 12)
        .Turned({90, 0, 0})
        .Cone({0, 0, 0.1F}, 0.042F, 0.026F, NOZZLE_LENGTH - 0.11F, TEAL, 12);
}

void AddSpray(Object& source, ParticleSettings settings) {
    // Forced on for both tools, so that the spray lasts as long as the tool is active.
    settings.loop = true;
    Emit(source, std::move(settings));
}

}

Object& AddBrush(Object& parent) {
    Object& brush = parent.AddChild("Brush");
    brush.SetActive(false);
    const Ref<Object> model = AddModel(brush, "ScrubbingBrush", Brush);
    // The scale is on the model, so it enlarges the brush but not the stroke, whose positions are
    // measured in the parent's space.
    model->SetLocalScale(Vec3(BRUSH_SCALE));
    AddSpray(model->AddChild("Suds"), {.rate = 26,
                                       .volume = {0.3F, 0.02F, 0.15F},
                                       .spread = 70,
                                       .speed = {0.1F, 0.45F},
                                       .lifetime = {0.4F, 0.7F},
                                       .size = {0.06F, 0.15F},
                                       .color = {Color::White(), Color::Hex(0xCDEFFA)}});

    const auto scrub = [model](const Playhead& at) {
        // One full turn per loop, so the end of a stroke meets the start of the next without a
        // jump. The model follows an ellipse, 0.15 to either side and 0.06 forward and back, and
        // its yaw swings between 14 and -14 degrees.
        const float angle = 2 * PI * at.progress;
        model->SetLocalPosition({0.15F * std::sin(angle), 0, 0.06F * std::cos(angle)});
        model->SetLocalEulerAngles({0, 14 * std::cos(angle), 0});
    };
    auto& sound = brush.Add<PlaySFXObject>({.type = AudioUtil::ESFXType::Cleaning_Wipe});
    // The event at time 0 comes round with every loop, which gives one wipe sound and one light
    // tap for each stroke of 0.36 seconds.
    auto& player = brush.Add<AnimationPlayer>(
        {.clip = {.length = STROKE_SECONDS, .loop = true, .pose = scrub, .events = {{0, "Stroke"}}},
         .playsAutomatically = true});
    // The sound and the player belong to the same object. The event's name is ignored, since the
    // clip has a single event.
    player.OnEvent.Add(&sound, [&sound](const std::string&) {
        sound.AnimEvent_PlaySFX();
        sound.AnimEvent_LightHaptic();
    });
    return brush;
}

Object& AddBlower(Object& eyes, const Ref<Object>& brush) {
    Object& blower = eyes.AddChild("Blower", BLOWER_GRIP);
    blower.SetActive(false);
    // This stops the drawing only; the blower stays active behind it. The test looks at the
    // brush's own switch, not at whether its parents are active.
    blower.Add<DrawGate>({.isOpen = [brush](Vec3) { return !brush->IsActiveSelf(); }});
    const Ref<Object> model = AddModel(blower, "HandBlower", Blower);
    // At 2.5 to 3.5 a second for 0.4 seconds, a puff travels about 1 to 1.4 before it ends,
    // growing to four times its size.
    AddSpray(model->AddChild("Air", FORWARD * NOZZLE_LENGTH), {.rate = 36,
                                                               .direction = FORWARD,
                                                               .spread = 9,
                                                               .speed = {2.5F, 3.5F},
                                                               .lifetime = 0.4F,
                                                               .size = {0.04F, 0.08F},
                                                               .color = Color::White().WithAlpha(0.5F),
                                                               .endScale = 4});

    const auto sweep = [model](const Playhead& at) {
        constexpr float RAISE_SECONDS = 0.18F;
        // Easing starts from 0, so the blower begins 0.25 below its grip and rises to it within
        // 0.18 seconds, going slightly past before it settles.
        model->SetLocalPosition(UP * 0.25F * (Eased(Ease::OutBack, at.time / RAISE_SECONDS) - 1));
        // A fast shudder of half a degree in pitch and a slow sway of 4 degrees in yaw. Both run
        // on seconds, not on progress, so the clip's length does not alter their speed.
        model->SetLocalEulerAngles({-11 + 0.5F * std::sin(at.time * 70), -15 + 4 * std::sin(at.time * 9), 0});
    };
    blower.Add<AnimationPlayer>({.clip = {.length = 10, .pose = sweep}, .playsAutomatically = true});
    return blower;
}

}
