#pragma once

#include <cstdint>

namespace Platform {

class Behaviour;

/// Calls the hooks of the live behaviours, in the order in which they became live.
class BehaviourSchedule {
public:
    static void Enlist(Behaviour& behaviour);

    static void RunStarts();
    static void RunFixedUpdates();
    static void RunUpdates();
    static void RunLateUpdates();

    static void AnnouncePause(bool isPaused);
    static void AnnounceQuit();

private:
    static void RunEveryFrame(std::uint8_t hook, void (Behaviour::*method)());
};

}
