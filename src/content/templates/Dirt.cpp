/*
 * Prepares objects as pieces of trash by adding a collider to aim at and a point for the effect.
 * The functions return a TrashPiece::Setup and do not add the component, so a caller can still
 * change the Setup, as CrookedPicture does.
 */
#include "content/templates/Dirt.h"

#include "content/scenes/Staging.h"
#include "platform/animation/Animator.h"

namespace Orvanstead::Content {

TrashPiece::Setup Dirt(Object& root, ETrashType type, Vec3 centre, Vec3 size, AudioUtil::ESFXType sound) {
    Collider& target = root.Add<Collider>({.shape = Shape::Box(size), .center = centre, .role = ColliderRole::Target});
    return {.base = Focusable(target, EGuideMessage::Trash_InteractableObject),
            .type = type,
            .sfxType = sound,
            .vfxTrans = {root.AddChild("EffectPos", centre)}};
}

TrashPiece::Setup CrookedPicture(Object& root, const std::string& name, const Mesh::Recipe& picture) {
    const Ref<Object> model = AddModel(root, name, picture);
    // The box is 0.2 deep and centred 0.1 back from the origin, so it reaches from the picture's
    // plane to 0.2 on one side of it.
    TrashPiece::Setup dirt = Dirt(root, ETrashType::CleanAnimation, FORWARD * -0.1F, {1.3F, 1.1F, 0.2F},
                                  AudioUtil::ESFXType::Trash_BedDrawer);
    // At 1 the picture hangs 0.12 low and turned by 22 degrees; at 0 it is straight. Only the
    // model moves, so the target stays where it is.
    const auto tilt = [model](float amount) {
        model->SetLocalPosition(UP * -0.12F * amount);
        model->SetLocalEulerAngles({0, 0, 22 * amount});
    };
    dirt.cleanAnim = root.Add<Animator>().AddSwitch({.parameter = "IsDirty", .duration = 0.4F, .pose = tilt});
    return dirt;
}

}
