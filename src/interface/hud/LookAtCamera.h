#pragma once

#include "foundation/behaviours/BehaviourBase.h"

namespace Orvanstead {

/// Turns a sign in the hotel about the vertical axis to look the way the player's camera does, so that it can be read
/// from anywhere.
class LookAtCamera final : public BehaviourBase {
private:
    void LateUpdate() override;
    void OnMoved() override { _hasMoved = true; }

    /// The camera's heading when the sign last turned.
    Vec3 _heading{0};
    bool _hasMoved = false;
};

}
