#pragma once

#include "hotel/guests/GuestBase.h"

namespace Orvanstead {

/// A passer-by who comes in to use the restroom.
class RestroomGuest : public GuestBase {
public:
    struct Setup {
        /// The animator also has the bool "IsSit".
        GuestBase::Setup guest;
        /// Where the reaction effect shows.
        Ref<Object> reactionPos;
    };

    explicit RestroomGuest(Setup setup);

    /// The guest takes its place in the line in the next frame, when it has been queued.
    void Init() override;

    void SetSitDown(bool isSitDown);
    void SetRoomReaction(bool isNiceRoom);
    /// The reaction clips are shared with hotel guests; here nothing follows them.
    void AnimEvent_MoveNextRoom() {}

private:
    Routine JoinLine();

    Ref<Object> _reactionPos;
    RoutineHandle _startRoutine;
};

}
