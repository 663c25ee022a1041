/*
 * The interface of a door that can be told to open and close.
 */
#pragma once

namespace Orvanstead {

class IDoor {
public:
    virtual ~IDoor() = default;

    virtual void OpenDoor() = 0;
    virtual void CloseDoor() = 0;
};

}
