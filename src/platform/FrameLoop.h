#pragma once

namespace Platform {

/// The order of things in a frame. It is the same with a window and without.
class FrameLoop {
public:
    static void Tick();

private:
    static void FixedStep();
};

}
