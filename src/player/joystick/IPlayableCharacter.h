#pragma once

namespace Velk::VirtualWorld::inline ForCharacter::inline Playable {

/// What the joystick drives.
class IPlayableCharacter {
public:
    virtual ~IPlayableCharacter() = default;

    virtual void BeginControl() = 0;
    virtual void FinishControl() = 0;
    /// `radian` is 0 up the screen and grows clockwise; `factor` is the deflection, from 0 to 1.
    virtual void UpdateMoveFactor(float radian, float factor) = 0;
    virtual void FinishMoveFactor() = 0;
};

}
