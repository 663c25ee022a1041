/*
 * Sets up the framebuffers that a frame is drawn into, and moves pictures between them, the window
 * and memory. A frame goes through the sampled buffer and Resolve, or through the reduced one and
 * Enlarge, and either way can end in the flat picture, which CopyToWindow and ReadPixels take from
 * there. The calls share OpenGL's framebuffer binding, so the last one decides where drawing goes
 * next.
 */
#include "platform/render/gles/RenderTarget.h"

#include <algorithm>

namespace Platform {
namespace {

/// Every OpenGL ES 3.0 device has at least this many.
constexpr int SAMPLES = 4;

// Undoes the multiplication by alpha, rounding down: 64 at alpha 128 becomes 64 * 255 / 128 = 127.
// The limit of 255 catches a channel greater than its alpha, which would wrap round in the cast.
Pixel Unpremultiplied(Pixel pixel) {
    if (pixel.a == 0 || pixel.a == 255) return pixel;
    const auto channel = [&](int value) { return static_cast<uint8_t>(std::min(255, value * 255 / pixel.a)); };
    return {channel(pixel.r), channel(pixel.g), channel(pixel.b), pixel.a};
}

/// Gives the bound framebuffer a colour and a depth buffer of that size.
void Attach(GLuint color, GLuint depth, glm::ivec2 size, int samples) {
    const auto attach = [&](GLuint buffer, GLenum attachment, GLenum format) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(color, GL_COLOR_ATTACHMENT0, GL_RGBA8);
    attach(depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8);
}

}

RenderTarget::RenderTarget(int width, int height) : _width(width), _height(height) {
    BindSampled();
    Attach(_sampledColor, _sampledDepth, {width, height}, SAMPLES);
    BindFlat();
    Attach(_flatColor, _flatDepth, {width, height}, 0);
}

void RenderTarget::BindWindow() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }
void RenderTarget::BindSampled() const { glBindFramebuffer(GL_FRAMEBUFFER, _sampled); }
void RenderTarget::BindFlat() const { glBindFramebuffer(GL_FRAMEBUFFER, _flat); }

void RenderTarget::BindReduced(glm::ivec2 size) {
    // Checked before the entry is replaced, because afterwards the sizes agree although the new
    // buffers have no storage yet.
    const bool isMade = _reduced && _reduced->size == size;
    if (!isMade) _reduced.emplace().size = size;
    glBindFramebuffer(GL_FRAMEBUFFER, _reduced->frame);
    if (!isMade) Attach(_reduced->color, _reduced->depth, size, 0);
}

void RenderTarget::Resolve() const {
    Copy(_sampled, _flat);
    BindFlat();
}

// Needs an earlier BindReduced, which makes the picture read here. Only colour is stretched, as
// OpenGL does not filter depth linearly.
void RenderTarget::Enlarge(bool intoWindow) const {
    const GLuint onto = intoWindow ? 0 : GLuint(_flat);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _reduced->frame);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, onto);
    glBlitFramebuffer(0, 0, _reduced->size.x, _reduced->size.y, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, onto);
}

Bitmap RenderTarget::ReadPixels(bool fromWindow) const {
    Bitmap picture(_width, _height);
    fromWindow ? BindWindow() : BindFlat();
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    for (Pixel& pixel : picture.Pixels()) pixel = Unpremultiplied(pixel);
    return picture;
}

void RenderTarget::CopyToWindow() const { Copy(_flat, 0); }

// Leaves one buffer bound for reading and the other for drawing, which is why Resolve binds the
// flat one afterwards.
void RenderTarget::Copy(GLuint from, GLuint to) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}
