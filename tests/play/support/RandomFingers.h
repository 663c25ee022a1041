#pragma once

#include "drive/Driver.h"
#include "platform/core/Random.h"

namespace Orvanstead::Drive {

/// A player with no plan and no patience. It leans towards buttons and usable things, so that it gets everywhere.
class RandomFingers {
public:
    RandomFingers(Driver& driver, std::uint64_t seed) : _driver(driver), _random(seed) {}

    /// Fingers may be left on the screen afterwards.
    void PlayFor(double seconds);
    void LetGo();
    /// For a few seconds, by the keys alone.
    void Wander();

private:
    void DoSomething();

    void TapAnywhere();
    void TapButton();
    void TapTwoAtOnce();
    void MashButtons();
    void TapThing();
    void Drag();
    void LandOrLift();
    void PressKey();
    void Pause();
    void Resize();
    void Idle();
    void VisitThing();
    void VisitDesk();
    void Pay();

    void Visit(const Ref<Object>& thing);
    void Hold(Vec2 point, int frames);
    Vec2 AnyPoint();
    Vec2 AnyButton();
    int AnyFinger();

    Driver& _driver;
    Random _random;
};

}
