#pragma once

namespace Platform {

class DrawQueue;

/// The toolkit's steps in a frame.
namespace Ui {

/// Takes in the frame's input and delivers it.
void BeginFrame();
/// Lays out what has changed.
void EndFrame();
void Draw(DrawQueue& queue);

}
}
