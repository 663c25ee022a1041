/*
 * Runs one frame in a fixed order, from clocks and input through game code to drawing and
 * clean-up. Movement and animation come after the updates, so what an update sets in motion can
 * show in the same frame, and late updates run once they have been stepped. Layout is flushed just
 * before drawing, so changes from all the earlier stages are taken in.
 */
#include "platform/FrameLoop.h"

#include "platform/animation/Animated.h"
#include "platform/animation/Tween.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/RoutineTask.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Physics.h"
#include "platform/render/Graphics.h"
#include "platform/scene/BehaviourSchedule.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/ui/Ui.h"
#include "platform/ui/layout/Layout.h"

namespace Platform {

void FrameLoop::Tick() {
    Graphics::BeginFrame();
    Time::BeginFrame();
    Ui::BeginFrame();

    while (Time::BeginFixedStep()) FixedStep();

    BehaviourSchedule::RunStarts();
    BehaviourSchedule::RunUpdates();
    RoutineTask::Resume(RoutinePhase::Update);

    NavAgent::StepAll();
    Animated::StepAll();
    Tween::StepAll();

    BehaviourSchedule::RunLateUpdates();
    AudioSystem::Tick();

    Layout::Flush();
    Graphics::DrawFrame();

    // These routines run before doomed objects are destroyed, and a requested scene loads only
    // after both.
    RoutineTask::Resume(RoutinePhase::EndOfFrame);
    World::DestroyDoomed();
    // Building a scene takes a while, which the frame before it should not wait out unseen.
    if (Scenes::IsLoadRequested()) Graphics::ShowDrawnFrame();
    Scenes::LoadRequested();
}

// May run several times in a frame or not at all, as Time hands out the steps.
void FrameLoop::FixedStep() {
    BehaviourSchedule::RunFixedUpdates();
    Physics::Step();
    RoutineTask::Resume(RoutinePhase::FixedStep);
}

}
