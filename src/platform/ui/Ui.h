#pragma once

/// The toolkit's two steps in a frame.
namespace Platform::Ui {

/// Takes in the frame's input and delivers it.
void BeginFrame();
/// Lays out what has changed, ahead of drawing.
void EndFrame();

}
