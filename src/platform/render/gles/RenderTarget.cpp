#include "platform/render/gles/RenderTarget.h"

#include <algorithm>

namespace Platform {
namespace {

/// Every OpenGL ES 3.0 device has at least this many.
constexpr int SAMPLES = 4;

Pixel Unpremultiplied(Pixel pixel) {
    if (pixel.a == 0 || pixel.a == 255) return pixel;
    const auto channel = [&](int value) { return static_cast<uint8_t>(std::min(255, value * 255 / pixel.a)); };
    return {channel(pixel.r), channel(pixel.g), channel(pixel.b), pixel.a};
}

}

RenderTarget::RenderTarget(int width, int height) : _width(width), _height(height) {
    const auto attach = [&](GLuint buffer, GLenum attachment, GLenum format, int samples) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    BindSampled();
    attach(_sampledColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, SAMPLES);
    attach(_sampledDepth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, SAMPLES);
    BindFlat();
    attach(_flatColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0);
    attach(_flatDepth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, 0);
}

void RenderTarget::BindSampled() const { glBindFramebuffer(GL_FRAMEBUFFER, _sampled); }
void RenderTarget::BindFlat() const { glBindFramebuffer(GL_FRAMEBUFFER, _flat); }

void RenderTarget::Resolve() const {
    Copy(_sampled, _flat);
    BindFlat();
}

Bitmap RenderTarget::ReadPixels() const {
    Bitmap picture(_width, _height);
    BindFlat();
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    for (Pixel& pixel : picture.Pixels()) pixel = Unpremultiplied(pixel);
    return picture;
}

void RenderTarget::CopyToWindow() const { Copy(_flat, 0); }

void RenderTarget::Copy(GLuint from, GLuint to) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}
