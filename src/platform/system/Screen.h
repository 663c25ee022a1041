#pragma once

#include "platform/core/Geometry.h"

/// The picture that the player sees, in pixels from its bottom left. 1280 by 720 until a window says otherwise.
namespace Platform::Screen {

int Width();
int Height();
Vec2 Size();
/// The part that no notch or system bar covers.
Rect SafeArea();

/// For the window to call. The whole of a new size is safe.
void SetSize(int width, int height);
void SetSafeArea(Rect area);

}
