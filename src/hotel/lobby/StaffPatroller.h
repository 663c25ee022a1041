#pragma once

#include <vector>

#include "foundation/behaviours/BehaviourBase.h"

namespace Platform {
class Animator;
class NavAgent;
}

namespace Orvanstead {

/// A member of staff who walks from point to point, and lingers at each, facing the way it does.
class StaffPatroller : public BehaviourBase {
public:
    /// The object must stay active, inside the hotel or out.
    struct Setup {
        Ref<NavAgent> agent;
        /// Has the bool "IsMove".
        Ref<Animator> animator;
        float minWaitTime = 1;
        float maxWaitTime = 3;
        float rotationSpeed = 5;
        float minRotationSpeed = 2;
    };

    explicit StaffPatroller(Setup setup) : _setup(std::move(setup)) {}

    void Init(std::vector<Ref<Object>> patrolPoints);
    void Release();
    void SetMoveAnimation(bool isMoving);

private:
    Routine Patrol();
    void UpdateRotationTowardsDirection();
    Routine SmoothLookAt(Quat finalRotation);

    Setup _setup;
    std::vector<Ref<Object>> _patrolPoints;
    std::size_t _currentIndex = 0;
    RoutineHandle _patrolRoutine;
};

}
