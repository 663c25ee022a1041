#pragma once

#include "state/saves/SaveNode.h"

namespace Orvanstead {

/// Something that is saved as a part of a record, with no file of its own.
class SimpleSaveData {
public:
    virtual ~SimpleSaveData() = default;

    virtual SaveNode Save() = 0;
    virtual void Load(const SaveNode& node) = 0;
};

}
