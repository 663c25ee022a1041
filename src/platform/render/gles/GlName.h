#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace Platform {

/// Owns one OpenGL object.
template <auto Generate, auto Delete>
class GlName {
public:
    GlName() { Generate(1, &_name); }
    GlName(GlName&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    GlName& operator=(GlName&& other) noexcept {
        std::swap(_name, other._name);
        return *this;
    }
    ~GlName() { Delete(1, &_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlSampler = GlName<glGenSamplers, glDeleteSamplers>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;

/// Owns a mark in the stream of commands, which tells when all before it is done.
class GlFence {
public:
    GlFence() = default;
    GlFence(const GlFence&) = delete;
    GlFence& operator=(const GlFence&) = delete;
    ~GlFence() { glDeleteSync(_sync); }

    /// Marks the end of the commands given so far, and sends them on.
    void Place() {
        glDeleteSync(_sync);
        _sync = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        glFlush();
    }
    /// Whether everything before the mark is done. Without a mark, there is nothing to wait for.
    bool IsPassed() const {
        GLint status = GL_SIGNALED;
        if (_sync) glGetSynciv(_sync, GL_SYNC_STATUS, 1, nullptr, &status);
        return status == GL_SIGNALED;
    }

private:
    GLsync _sync = nullptr;
};

}
