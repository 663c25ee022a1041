/*
 * Keeps the pause, quit and frame rate state of the program, and passes a pause or the shutdown on
 * to the behaviours, the audio and the world.
 */
#include "platform/system/Application.h"

#include <algorithm>
#include <atomic>

#include "platform/audio/AudioSystem.h"
#include "platform/scene/BehaviourSchedule.h"
#include "platform/scene/World.h"
#include "platform/system/Vibration.h"

namespace Platform::Application {
namespace {

int targetFrameRate = 60;
bool paused = false;
std::atomic<bool> quitRequested = false;

}

std::string_view ProductName() { return PRODUCT_NAME; }
std::string_view Identifier() { return PRODUCT_IDENTIFIER; }
std::string_view Version() { return PRODUCT_VERSION; }

int TargetFrameRate() { return targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = std::max(framesPerSecond, 1); }

void SetPaused(bool isPaused) {
    // The new state is stored before anyone is told, and a call that changes nothing announces
    // nothing.
    if (std::exchange(paused, isPaused) == isPaused) return;
    AudioSystem::SetPaused(isPaused);
    BehaviourSchedule::AnnouncePause(isPaused);
}

bool IsPaused() { return paused; }
void Quit() { quitRequested = true; }
bool IsQuitRequested() { return quitRequested; }

// The behaviours must hear of the quit while their objects still exist, and the devices close only
// after the last destruction hooks.
void Shutdown() {
    BehaviourSchedule::AnnounceQuit();
    World::DestroyEverything();
    AudioSystem::CloseDevice();
    Vibration::CloseDevice();
}

}
