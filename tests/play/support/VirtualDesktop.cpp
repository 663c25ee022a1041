/*
 * Starts an Xvfb server as a child process and opens an Xlib connection to it. Screenshots and
 * close requests use that connection, while input goes through an xdotool process that finds the
 * display by the DISPLAY variable set in the constructor. The destructor closes the connection
 * first and stops the server after that.
 */
#include "play/support/VirtualDesktop.h"

#include <csignal>
#include <iterator>
#include <span>
#include <sstream>
#include <stdexcept>

#include "platform/core/Format.h"

// Last, because of its macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace Testing {

VirtualDesktop::VirtualDesktop(int width, int height)
    : _width(width),
      _height(height),
      _server({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0",
               Platform::Format("{0}x{1}x24", width, height)}) {
    // The server picks a free display number and writes it to its standard output when it is
    // ready, so reading the line also waits for the start. A reply of 99 gives the name ":99".
    const std::string name = ":" + _server.ReadLine();
    _display = XOpenDisplay(name.c_str());
    if (!_display) throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", name.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

VirtualDesktop::~VirtualDesktop() {
    // This must come while the server still runs, because Xlib ends the whole process by default
    // when it loses its server.
    XCloseDisplay(_display);
    // Killed, it would leave its socket behind.
    _server.Signal(SIGTERM);
    _server.Wait();
}

Platform::Bitmap VirtualDesktop::Screenshot() const {
    XImage* image = XGetImage(_display, DefaultRootWindow(_display), 0, 0, _width, _height, AllPlanes, ZPixmap);
    Platform::Bitmap picture(_width, _height);
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            // Row 0 of an X image is at the top, but row 0 of the bitmap is the bottom one. With a
            // height of 600, y = 0 reads row 599.
            const unsigned long rgb = XGetPixel(image, x, _height - 1 - y);
            // The cast keeps the low eight bits: 0x336699 shifted by 8 is 0x3366, which leaves
            // 0x66 for green.
            const auto channel = [rgb](int shift) { return static_cast<std::uint8_t>(rgb >> shift); };
            picture.At(x, y) = {channel(16), channel(8), channel(0), 255};
        }
    }
    XDestroyImage(image);
    return picture;
}

void VirtualDesktop::Do(const std::string& commands) const {
    // Words are split at whitespace with no regard to quotes, so a single argument cannot contain
    // a blank.
    std::istringstream words("xdotool " + commands);
    ChildProcess tool({std::istream_iterator<std::string>(words), {}});
    if (tool.Wait() != 0) throw std::runtime_error("xdotool could not " + commands);
}

void VirtualDesktop::CloseWindows() const {
    Window root = 0, parent = 0, *windows = nullptr;
    unsigned count = 0;
    // With no window manager to put frames around them, top-level windows are direct children of
    // the root, so one level of the tree is enough.
    XQueryTree(_display, DefaultRootWindow(_display), &root, &parent, &windows, &count);
    for (const Window window : std::span(windows, count)) {
        XWindowAttributes attributes{};
        XGetWindowAttributes(_display, window, &attributes);
        if (attributes.map_state != IsViewable) continue;

        XEvent request{.xclient = {.type = ClientMessage,
                                   .window = window,
                                   .message_type = XInternAtom(_display, "WM_PROTOCOLS", False),
                                   .format = 32}};
        request.xclient.data.l[0] = static_cast<long>(XInternAtom(_display, "WM_DELETE_WINDOW", False));
        XSendEvent(_display, window, False, NoEventMask, &request);
    }
    XFree(windows);
    // Xlib buffers its requests, and nothing after the last event waits for a reply, so without
    // this the messages could stay unsent.
    XFlush(_display);
}

}
