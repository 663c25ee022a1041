#pragma once

namespace Platform::Ui {

/// Follows the screen's size, takes in the frame's input and delivers it.
void BeginFrame();

}
