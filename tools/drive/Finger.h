#pragma once

#include "drive/Driver.h"

namespace Orvanstead::Drive {

/// A finger that is on the screen for as long as this lives, so that a failure never leaves it there.
class Finger {
public:
    /// Lands, and lets a frame pass.
    Finger(Driver& driver, int id, Vec2 point) : _driver(driver), _id(id), _point(point) {
        _driver.Down(_id, _point);
        _driver.Step();
    }
    Finger(const Finger&) = delete;
    Finger& operator=(const Finger&) = delete;
    /// The lift is seen by the next frame.
    ~Finger() { _driver.Up(_id); }

    Vec2 Point() const { return _point; }
    /// Takes a frame.
    void MoveTo(Vec2 point) {
        _driver.Move(_id, _point = point);
        _driver.Step();
    }

private:
    Driver& _driver;
    int _id;
    Vec2 _point;
};

}
