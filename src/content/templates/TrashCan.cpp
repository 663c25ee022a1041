/*
 * Builds the bin from a body and a separate lid, which an animator turns. It rests in "Shut" until
 * "Collected" sends it through one "Swallow", after which it falls back to "Shut".
 */
#include "content/templates/TrashCan.h"

#include "content/models/DeskFittings.h"
#include "content/scenes/Staging.h"
#include "platform/animation/Animator.h"

namespace Orvanstead::Content {

InteractableTrashCan& AddTrashCan(Object& parent, Vec3 position, float yaw) {
    Object& can = AddModel(parent, "TrashCan", TrashCanBody, position, yaw);
    const Ref<Object> lid = AddModel(can, "TrashCanLid", TrashCanLid, {0, 0.78F, 0.3F});
    const auto flap = [lid](const Playhead& at) {
        // The factor of 1.6 is cut off at 1, so the lid stays fully open at 75 degrees from about
        // 0.21 to 0.79 of the clip.
        lid->SetLocalEulerAngles({75 * Clamp01(1.6F * std::sin(PI * at.progress)), 0, 0});
    };
    Animator& animator = can.Add<Animator>()
                             .AddState("Shut", {.pose = [lid](const Playhead&) { lid->SetLocalRotation(NO_ROTATION); }})
                             .AddState("Swallow", {.length = 0.9F, .pose = flap})
                             .AddTransition({.from = "Shut", .to = "Swallow", .when = {{"Collected"}}})
                             .AddTransition({.from = "Swallow", .to = "Shut"});
    Collider& body = AddObstacle(can, UP * 0.5F, {0.62F, 1, 0.62F});
    return can.Add<InteractableTrashCan>(
        {.base = Focusable(body, EGuideMessage::TrashCan_InteractableObject), .animator = animator});
}

}
