#pragma once

#include <vector>

#include "foundation/behaviours/BehaviourBase.h"

namespace Orvanstead {

enum class EGuestReaction { Nice, Bad };

struct GuestReactionInfo {
    EGuestReaction reaction = EGuestReaction::Nice;
    /// Each plays from its start when it is switched on, and fades by itself: nothing switches it off again.
    std::vector<Ref<Object>> reactionVFXs;
};

/// Shows what a guest thinks of a room.
class GuestReactionManager : public BehaviourBase {
public:
    struct Setup {
        /// In the order of `EGuestReaction`.
        std::vector<GuestReactionInfo> infos;
    };

    explicit GuestReactionManager(Setup setup) : _infos(std::move(setup.infos)) {}

    void Init();
    void Release() { _infos.clear(); }
    void SetReaction(EGuestReaction type, const Object& target);

private:
    std::vector<GuestReactionInfo> _infos;
};

}
