/*
 * Keeps the picture's size and safe area in shared variables that the setters change and the
 * getters copy out.
 */
#include "platform/system/Screen.h"

#include <algorithm>

namespace Platform::Screen {
namespace {

int screenWidth = 1280;
int screenHeight = 720;
Rect safeArea{{0, 0}, {1280, 720}};

}

int Width() { return screenWidth; }
int Height() { return screenHeight; }
Vec2 Size() { return {screenWidth, screenHeight}; }
Rect SafeArea() { return safeArea; }

void SetSize(int width, int height) {
    // A side is at least 1, so 0 by 0 becomes 1 by 1.
    screenWidth = std::max(width, 1);
    screenHeight = std::max(height, 1);
    // Discards an earlier safe area, so `SetSafeArea` has to come after this.
    safeArea = {Vec2(0), Size()};
}

void SetSafeArea(Rect area) { safeArea = area; }

}
