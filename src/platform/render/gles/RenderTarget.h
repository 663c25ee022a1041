#pragma once

#include <optional>

#include "platform/core/Math.h"
#include "platform/render/Bitmap.h"
#include "platform/render/gles/GlName.h"

namespace Platform {

/// Where a picture is drawn: the world into four samples a pixel, or into a smaller flat picture when time is short,
/// then flat layers over the resolved or stretched result, where they cost a quarter. A picture for the window that
/// needs no averaging of samples may be finished in the window's own framebuffer instead of the flat one.
class RenderTarget {
public:
    RenderTarget(int width, int height);

    bool HasSize(int width, int height) const { return width == _width && height == _height; }

    static void BindWindow();
    void BindSampled() const;
    void BindFlat() const;
    /// A flat picture of that size, made when it is first asked for.
    void BindReduced(glm::ivec2 size);
    /// Averages the samples into the flat picture, and binds that.
    void Resolve() const;
    /// Stretches the reduced picture over the flat one, or over the window's own of the same size, smoothly, and
    /// binds that.
    void Enlarge(bool intoWindow) const;

    Bitmap ReadPixels(bool fromWindow) const;
    void CopyToWindow() const;

private:
    struct Reduced {
        glm::ivec2 size;
        GlRenderbuffer color;
        GlRenderbuffer depth;
        GlFramebuffer frame;
    };

    void Copy(GLuint from, GLuint to) const;

    int _width;
    int _height;
    GlRenderbuffer _sampledColor;
    GlRenderbuffer _sampledDepth;
    GlRenderbuffer _flatColor;
    GlRenderbuffer _flatDepth;
    GlFramebuffer _sampled;
    GlFramebuffer _flat;
    std::optional<Reduced> _reduced;
};

}
