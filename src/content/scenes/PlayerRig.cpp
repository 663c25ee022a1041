#include "content/scenes/PlayerRig.h"

#include "content/models/Materials.h"
#include "content/scenes/LobbyPlan.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/Staging.h"
#include "content/templates/CleaningTools.h"
#include "content/templates/Effects.h"
#include "platform/audio/AudioListener.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawGate.h"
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
constexpr CharacterController::Setup BODY{};

void CarryingArms(MeshBuilder& b) {
    constexpr Color SKIN = Color::Hex(0xF2BE96);
    constexpr Vec3 WRIST{0.165F, -0.015F, -0.15F}, ELBOW{0.2F, -0.55F, -0.5F};
    const Vec3 cuff = Lerp(WRIST, ELBOW, 0.07F);
    b.Mirrored([&] {
        b.Ellipsoid({0.16F, 0.02F, -0.085F}, {0.03F, 0.045F, 0.075F}, SKIN, 10)
            .Capsule({0.155F, 0.025F, -0.135F}, {0.115F, 0.05F, -0.14F}, 0.017F, SKIN, 8)
            .Limb(WRIST, cuff, 0.036F, 0.04F, IVORY, 10)
            .Rod(cuff, ELBOW, 0.047F, NAVY, 10);
    });
}

/// The arms show while a stack lies in them.
Object& AddHoldRoot(Object& eyes) {
    Object& root = eyes.AddChild("HoldRoot", HOLD_POSITION * HOLD_SCALE);
    root.SetLocalScale(Vec3(HOLD_SCALE));
    const auto isLaden = [hands = Ref<Object>(root)](Vec3) {
        for (int i = 1; i < hands->ChildCount(); ++i) {
            if (hands->Child(i).IsActiveSelf()) return true;
        }
        return false;
    };
    AddModel(root, "CarryingArms", CarryingArms).Add<DrawGate>({.isOpen = isLaden});
    return root;
}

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

    parts.main.playerUnit = body.Add<PlayerUnit>({
        .camController = body.Add<FPSCameraController>({.mainCam = eyes.Add<Camera>()}),
        .characterController = body.Add<CharacterController>(BODY),
        .navObstacle = body.Add<NavObstacle>({.radius = BODY.radius, .height = BODY.height}),
        .fpsInteraction = body.Add<FPSInteraction>(),
        .holdRoot = AddHoldRoot(eyes),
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
