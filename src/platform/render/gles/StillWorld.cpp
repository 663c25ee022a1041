/*
 * Decides for each frame, strip by strip, which meshes can come from a kept picture, and owns the
 * textures that hold it. Look drops what a change of scene or of a strip's pixels has made
 * useless, then Settle compares the draws with those of earlier frames and chooses the plan.
 * BeginPicture binds the framebuffer for painting, and BindPicture hands the result to the
 * shaders. The history is shared between calls, so a frame has to start with strip 0.
 */
#include "platform/render/gles/StillWorld.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace Platform {
namespace {

int TrianglesOf(const std::vector<StillWorld::Draw>& draws) {
    return std::accumulate(draws.begin(), draws.end(), 0,
                           [](int sum, const StillWorld::Draw& draw) { return sum + draw.triangles; });
}

// The first two numbers are the low corner and the last two the high one, which lies outside: rows
// 0 to 50 and 50 to 100 only touch, and do not overlap.
bool Overlap(const std::optional<glm::ivec4>& a, const std::optional<glm::ivec4>& b) {
    return !a || !b || (a->x < b->z && b->x < a->z && a->y < b->w && b->y < a->w);
}

/// Floats alike to the bit: a picture is kept only for exactly the same.
template <typename T>
bool IsSame(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}

// A draw that masks the outline equals nothing, not even itself, so it never enters a picture. The
// pose sizes are compared before the bytes, or the comparison could read past the shorter one.
bool StillWorld::Draw::operator==(const Draw& other) const {
    return !masksOutline && !other.masksOutline && mesh == other.mesh && part == other.part &&
           texture == other.texture && revision == other.revision && isUnlit == other.isUnlit &&
           isTransparent == other.isTransparent && isUnderBlind == other.isUnderBlind &&
           confinement == other.confinement && IsSame(tint, other.tint) && IsSame(uvTransform, other.uvTransform) &&
           pose.size() == other.pose.size() &&
           std::memcmp(pose.data(), other.pose.data(), pose.size() * sizeof(Mat4)) == 0;
}

bool StillWorld::Scene::operator==(const Scene& other) const {
    return IsSame(view, other.view) && IsSame(lighting, other.lighting) && IsSame(blind, other.blind);
}

// Settle reads the scene that was kept at strip 0, so the other strips of a frame must come with
// the same one. With DrawAll, every entry of isPictured is false.
StillWorld::Plan StillWorld::Look(const std::optional<Scene>& scene, const std::vector<Draw>& draws,
                                  std::vector<bool>& isPictured, size_t strip,
                                  const std::optional<glm::ivec4>& pixels) {
    isPictured.assign(draws.size(), false);
    // The first strip starts a frame.
    if (strip == 0) {
        if (!scene || !_scene || !(*scene == *_scene)) _strips.clear();
        _scene = scene;
    }
    if (!scene) return Plan::DrawAll;
    if (strip >= _strips.size()) _strips.resize(strip + 1);
    if (_strips[strip].pixels != pixels) _strips[strip] = {.pixels = pixels};
    return Settle(_strips[strip], draws, isPictured);
}

StillWorld::Plan StillWorld::Settle(Strip& strip, const std::vector<Draw>& draws, std::vector<bool>& isPictured) {
    // The meshes that stay where they are keep their order among the others, which are sorted by distance too.
    if (strip.hasPicture) {
        // One walk finds the pictured draws in their order, with others allowed between them: a
        // picture of A and C is put back for A, B, C, but is dropped for C, A.
        size_t next = 0;
        for (size_t i = 0; i < draws.size() && next < strip.pictured.size(); ++i) {
            if (draws[i] == strip.pictured[next]) {
                isPictured[i] = true;
                ++next;
            }
        }
        if (next == strip.pictured.size()) {
            strip.last = draws;
            return Plan::PutBack;
        }
        strip.hasPicture = false;
        // The walk may have marked some draws before it failed, and those marks must not reach the
        // caller.
        isPictured.assign(draws.size(), false);
    }

    std::vector<Draw> alike;
    std::vector<bool> isAlike(draws.size(), false);
    // Moving past each match uses an earlier draw once at most and keeps the order: after A, B, C,
    // the draws B, A, C give B and C as alike.
    auto from = strip.last.begin();
    for (size_t i = 0; i < draws.size(); ++i) {
        const auto same = std::find(from, strip.last.end(), draws[i]);
        if (same == strip.last.end()) continue;
        isAlike[i] = true;
        alike.push_back(draws[i]);
        from = std::next(same);
    }
    strip.last = draws;
    // A picture is made once the same meshes have stood still for three frames, so that one which stops for a frame
    // does not have a picture made for nothing.
    const bool isSettled = alike == strip.lastAlike;
    strip.lastAlike = std::move(alike);
    const int still = TrianglesOf(strip.lastAlike);
    const Vec2 size = _scene->view.size;
    // Half of the window's pixels ask for half the triangles, 2000. Both limits must be met: 2500
    // still triangles out of 5000 pass that one, but fall short of the 3000 that the share of 0.6
    // asks for.
    const float share =
        strip.pixels ? static_cast<float>((strip.pixels->z - strip.pixels->x) * (strip.pixels->w - strip.pixels->y)) /
                           (size.x * size.y)
                     : 1.0F;
    if (!isSettled || still < WORTHWHILE_TRIANGLES * share || still < WORTHWHILE_SHARE * TrianglesOf(draws))
        return Plan::DrawAll;

    // Painting this strip's part of the picture may paint over another's, drawn round a cover of another shape.
    for (Strip& other : _strips) {
        if (&other != &strip && Overlap(other.pixels, strip.pixels)) other.hasPicture = false;
    }
    strip.pictured = strip.lastAlike;
    strip.hasPicture = true;
    isPictured = std::move(isAlike);
    return Plan::Paint;
}

void StillWorld::BeginPicture(glm::ivec2 size) {
    if (size != _size) {
        // The size of a texture made by glTexStorage2D is fixed for good, so another size takes
        // new textures.
        _colour = {};
        _depth = {};
        _frame = {};
        _size = size;
        glBindTexture(GL_TEXTURE_2D, _colour);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        glBindTexture(GL_TEXTURE_2D, _depth);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH24_STENCIL8, size.x, size.y);
        for (const GLuint texture : {GLuint(_colour), GLuint(_depth)}) {
            glBindTexture(GL_TEXTURE_2D, texture);
            // OpenGL ES lets a shader read plain depth values only with nearest filters, and
            // colour goes back pixel for pixel with them.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, _frame);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _colour, 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, _depth, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _frame);
}

void StillWorld::BindPicture() const {
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _depth);
    // A sampler object left on the unit would override the texture's own filters. The first unit
    // comes last, so that it stays the active one.
    glBindSampler(1, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _colour);
    glBindSampler(0, 0);
}

}
