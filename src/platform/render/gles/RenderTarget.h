#pragma once

#include "platform/render/Bitmap.h"
#include "platform/render/gles/GlName.h"

namespace Platform {

/// Where a picture is drawn: the world into four samples a pixel, then flat layers over the resolved result, where
/// they cost a quarter.
class RenderTarget {
public:
    RenderTarget(int width, int height);

    bool HasSize(int width, int height) const { return width == _width && height == _height; }

    void BindSampled() const;
    void BindFlat() const;
    /// Averages the samples into the flat picture, and binds that.
    void Resolve() const;

    Bitmap ReadPixels() const;
    void CopyToWindow() const;

private:
    void Copy(GLuint from, GLuint to) const;

    int _width;
    int _height;
    GlRenderbuffer _sampledColor;
    GlRenderbuffer _sampledDepth;
    GlRenderbuffer _flatColor;
    GlRenderbuffer _flatDepth;
    GlFramebuffer _sampled;
    GlFramebuffer _flat;
};

}
