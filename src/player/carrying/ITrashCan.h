/*
 * Declares the one call by which a stack is handed to whatever takes it.
 */
#pragma once

#include "player/carrying/IStackableInteractable.h"

namespace Orvanstead {

class ITrashCan {
public:
    virtual ~ITrashCan() = default;

    virtual void ReceiveItem(const Ref<IStackableInteractable>& item) = 0;
};

}
