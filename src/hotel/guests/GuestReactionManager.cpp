/*
 * Plays one randomly chosen effect at a target, from a list looked up by using the reaction's enum
 * value as an index.
 */
#include "hotel/guests/GuestReactionManager.h"

#include "platform/core/Random.h"

namespace Orvanstead {

void GuestReactionManager::Init() {
    for (const auto& info : _infos) {
        for (const auto& effect : info.reactionVFXs) effect->SetActive(false);
    }
}

void GuestReactionManager::SetReaction(EGuestReaction type, const Object& target) {
    const auto index = static_cast<std::size_t>(type);
    if (index >= _infos.size() || _infos[index].reactionVFXs.empty()) return;

    Object& effect = *Random::Decor().Pick(_infos[index].reactionVFXs);
    effect.SetPosition(target.Position());
    effect.SetRotation(target.Rotation());
    // Switching off first makes an effect that is still on from an earlier reaction start over.
    effect.SetActive(false);
    effect.SetActive(true);
}

}
