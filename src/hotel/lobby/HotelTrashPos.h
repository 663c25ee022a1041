#pragma once

#include "foundation/behaviours/BehaviourBase.h"

namespace Orvanstead {

/// A spot for one piece of lobby trash, which takes the position and the rotation of its object.
class HotelTrashPos : public BehaviourBase {
public:
    virtual void Init() {}
    virtual void Release() {}

    bool IsOccupied() const { return _isOccupied; }
    void SetOccupied(bool isOccupied) { _isOccupied = isOccupied; }

protected:
    HotelTrashPos() = default;

private:
    bool _isOccupied = false;
};

class HotelWallTrashPos : public HotelTrashPos {};
class HotelGroundTrashPos : public HotelTrashPos {};

}
