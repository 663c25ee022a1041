#pragma once

namespace Orvanstead {

/// Something inside a popup that is sorted on its own, at an offset from the popup's order.
class IRenderInfo {
public:
    virtual ~IRenderInfo() = default;

    virtual void RefreshOrder(int standardOrder) = 0;
};

}
