#include "content/scenes/PlayerRig.h"

#include "content/scenes/LobbyPlan.h"
#include "content/scenes/SceneParts.h"
#include "content/templates/CleaningTools.h"
#include "content/templates/Effects.h"
#include "platform/audio/AudioListener.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Camera.h"
#include "player/FPSCameraController.h"
#include "player/PlayerUnit.h"
#include "player/interaction/FPSInteraction.h"
#include "state/scene/CleaningToolManager.h"

namespace Orvanstead::Content {
namespace {

/// Low and to the right, so that a carried stack leaves the middle of the view free.
constexpr Vec3 HOLD_POSITION{0.17F, -0.37F, 0.74F};
/// The stack is held this much nearer and smaller, which looks the same, so that it never sinks into a wall.
constexpr float HOLD_SCALE = 0.32F;
/// The head stays under every lintel.
constexpr float JUMP_HEIGHT = 0.45F;
constexpr int SPARKLE_COUNT = 4;

/// They stand apart from the body, so that they stay where the dirt was.
std::vector<Ref<Object>> AddSparkles(Object& root) {
    Object& group = root.AddChild("CleaningEffects");
    std::vector<Ref<Object>> sparkles;
    for (int i = 0; i < SPARKLE_COUNT; ++i) sparkles.emplace_back(AddSparkleBurst(group, "Sparkle"));
    return sparkles;
}

}

void BuildPlayer(Object& root, SceneParts& parts) {
    Object& body = root.AddChild("Player", LobbyPlan::DESK + FORWARD * 1.5F);
    body.SetTag("Player");
    body.SetLayer(Layer::Player);
    Object& eyes = body.AddChild("Camera", UP * LobbyPlan::EYE_HEIGHT);
    eyes.Add<AudioListener>();
    Object& holdRoot = eyes.AddChild("HoldRoot", HOLD_POSITION * HOLD_SCALE);
    holdRoot.SetLocalScale(Vec3(HOLD_SCALE));

    parts.main.playerUnit = body.Add<PlayerUnit>({
        .camController = body.Add<FPSCameraController>({.mainCam = eyes.Add<Camera>()}),
        .characterController = body.Add<CharacterController>(CharacterController::Setup{}),
        .fpsInteraction = body.Add<FPSInteraction>(),
        .holdRoot = holdRoot,
        .cleaningVFXs = AddSparkles(root),
        .moveSpeed = 3.4F,
        .jumpForce = JUMP_HEIGHT,
    });

    Object& tools = root.AddChild("CleaningTools");
    Object& brush = AddBrush(tools);
    parts.main.cleaningToolManager = tools.Add<CleaningToolManager>({
        .cleaningTool = AddBlower(eyes, brush),
        .cleaningTools = {brush, tools.AddChild("Spare")},
    });
}

}
