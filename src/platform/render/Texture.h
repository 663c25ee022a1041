#pragma once

#include <memory>

#include "platform/render/Bitmap.h"

namespace Platform {

struct Sampling {
    bool repeat = false;
    /// Keeps a picture calm when it is drawn much smaller than it is.
    bool mipmaps = false;
};

/// A picture that can be drawn. Always held by a shared pointer; it reaches the graphics device
/// when it is first drawn, and again after it has changed.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    static std::shared_ptr<Texture> Create(Bitmap pixels, Sampling sampling = {});
    static const std::shared_ptr<Texture>& White();

    int Width() const { return _pixels.Width(); }
    int Height() const { return _pixels.Height(); }
    Platform::Sampling Sampling() const { return _sampling; }
    const Bitmap& Pixels() const { return _pixels; }
    /// The pixels, to be changed or replaced before the next frame is drawn.
    Bitmap& Edit();
    /// Counts the edits.
    int Revision() const { return _revision; }

private:
    Texture(Bitmap pixels, Platform::Sampling sampling);

    Bitmap _pixels;
    Platform::Sampling _sampling;
    int _revision = 0;
};

}
