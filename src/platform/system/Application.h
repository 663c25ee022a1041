#pragma once

#include <string_view>

/// The running program, as the operating system sees it.
namespace Platform::Application {

std::string_view ProductName();
std::string_view Identifier();
std::string_view Version();

/// The frame rate that the main loop holds.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Tells the behaviours when the state changes. No frames run while paused.
void SetPaused(bool isPaused);
bool IsPaused();

/// Asks the main loop to end after this frame. Safe in a signal handler.
void Quit();
bool IsQuitRequested();

/// Between two frames: tells the behaviours of the quit, then destroys every object.
void Shutdown();

}
