#pragma once

#include <string>
#include <vector>

#include "platform/render/Bitmap.h"
#include "play/support/ChildProcess.h"

struct _XDisplay; // NOLINT(bugprone-reserved-identifier)

namespace Testing {

/// An X server of our own, with no window manager. Programs started while it exists open their windows on it.
class VirtualDesktop {
public:
    VirtualDesktop(int width, int height);
    ~VirtualDesktop();

    Platform::Bitmap Screenshot() const;
    /// Works the mouse and the keyboard: the arguments of xdotool, separated by blanks.
    void Do(const std::string& commands) const;
    /// Asks every shown window to close, as its close button would.
    void CloseWindows() const;

private:
    int _width;
    int _height;
    ChildProcess _server;
    _XDisplay* _display = nullptr;
};

}
