#pragma once

#include <vector>

#include "foundation/behaviours/BehaviourBase.h"

namespace Orvanstead {

class StaffPatroller;

class StaffManager : public BehaviourBase {
public:
    struct Setup {
        /// The round that all staff walk. The last point only holds the place of the one by the elevator.
        std::vector<Ref<Object>> lobbyPatrolPoints;
        std::vector<Ref<StaffPatroller>> staffs;
    };

    explicit StaffManager(Setup setup) : _setup(std::move(setup)) {}

    void Init(const Ref<Object>& elevatorWallPos);
    void Release();

private:
    Setup _setup;
};

}
