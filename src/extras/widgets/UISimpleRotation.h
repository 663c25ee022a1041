/*
 * Adds speed times frame time to a stored angle on each update and writes it as the whole local
 * rotation, which holds x and y at zero.
 */
#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Time.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace Quillfern::inline UI {

/// Spins its object about z, in degrees a second of game time.
class UISimpleRotation : public Behaviour {
public:
    explicit UISimpleRotation(float rotationSpeed = 0) : _rotationSpeed(rotationSpeed) {}

    float RotationSpeed() const { return _rotationSpeed; }
    void SetRotationSpeed(float speed) { _rotationSpeed = speed; }

private:
    void Update() override {
        // The wrap keeps the angle from 0 up to 360 for negative speeds too: -10 becomes 350.
        _rot = glm::mod(_rot + Time::Delta() * _rotationSpeed, 360.0F);
        GetObject().SetLocalEulerAngles({0, 0, _rot});
    }

    float _rotationSpeed;
    float _rot = 0;
};

}
