#pragma once

#include <vector>

#include "foundation/behaviours/BehaviourBase.h"

namespace Orvanstead {

/// The wall at the end of the row. Its object is moved to the far edge of the last cell, and takes its points along.
class ElevatorWallPosition : public BehaviourBase {
public:
    /// All are children of the wall, and lie on the navigation mesh wherever it stands.
    struct Setup {
        Ref<Object> staffPatrollerPos;
        /// Where guests wait, the first in line first; more than 0.2 m apart.
        std::vector<Ref<Object>> elevatorLines;
        /// Where they stand in the car. Their number is its capacity.
        std::vector<Ref<Object>> elevatorInnerPoses;
    };

    explicit ElevatorWallPosition(Setup setup) : _setup(std::move(setup)) {}

    Ref<Object> StaffPatrollerPos() const { return _setup.staffPatrollerPos; }
    const std::vector<Ref<Object>>& ElevatorLines() const { return _setup.elevatorLines; }
    const std::vector<Ref<Object>>& ElevatorInnerPoses() const { return _setup.elevatorInnerPoses; }

private:
    Setup _setup;
};

}
