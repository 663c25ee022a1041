#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// A component that the frame loop steps only while it has something to do.
class Animated : public Component {
public:
    /// The frame loop's animation step.
    static void StepAll();

protected:
    /// Has `Step` called from this frame on, for as long as the component is live.
    void Wake();
    /// False puts it back to sleep.
    virtual bool Step() = 0;

private:
    bool _isAwake = false;
};

}
