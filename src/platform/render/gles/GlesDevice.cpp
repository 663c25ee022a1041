#include "platform/render/gles/GlesDevice.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/render/Lighting.h"
#include "platform/render/Material.h"
#include "platform/render/QuadList.h"
#include "platform/render/mesh/MeshData.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Platform {
namespace {

/// The screen's, and one for the pictures that are taken in between.
constexpr size_t KEPT_TARGETS = 2;
/// A software renderer fills no pixel until it is flushed. Fed in portions, it fills one while it sets up the next:
/// a portion goes as soon as its threads have filled the one before, and waits no longer than it takes to grow large.
/// Each costs a little, as the threads finish it unevenly, and the thread that sets them up wakes all the others for
/// it; but threads left idle cost more where filling is quick, as in a world that is not anti-aliased, so a portion
/// goes once it holds a thousand triangles. Smaller portions than that save nothing more.
constexpr size_t LEAST_TRIANGLES_PER_PORTION = 1000;
constexpr size_t MOST_TRIANGLES_PER_PORTION = 20000;
/// A quad is larger than most triangles of a mesh, and counts for as many as this.
constexpr size_t TRIANGLES_PER_QUAD = 16;
constexpr int INDICES_PER_QUAD = 6;
/// How the quad programs that sample a picture shift the level of its mipmaps: textured, then distance field.
constexpr float TEXTURED_LEVEL_BIAS = -0.5F;
constexpr float DISTANCE_FIELD_LEVEL_BIAS = 0;

/// How a quad's pixels are coloured: plain, textured, distance field and stroke. Each has a program of its own, and
/// one more that masks it.
/// The last draws a layer of the world from its picture.
constexpr std::array<const char*, 5> QUAD_DEFINES{"", "#define TEXTURED\n", "#define DISTANCE_FIELD\n",
                                                  "#define STROKE\n", "#define PICTURED\n"};
constexpr size_t TEXTURED_QUADS = 1;
constexpr size_t PICTURED_QUADS = 4;

/// How a mesh's pixels are coloured. Each has a program of its own.
enum Finish { Plain, Textured, Tiled, Dotted, Checked, Latticed, FINISH_COUNT };

constexpr std::array<const char*, FINISH_COUNT> FINISH_DEFINES{
    "",
    "#define TEXTURED\n",
    "#define PATTERNED\n#define SEAMED\n",
    "#define PATTERNED\n#define SEAMED\n#define DOTTED\n",
    "#define PATTERNED\n#define ALTERNATING\n",
    "#define PATTERNED\n#define ALTERNATING\n#define SEAMED\n#define DOTTED\n",
};

Finish FinishOf(const std::optional<Pattern>& pattern, const Material* material) {
    if (!pattern) return material && material->texture ? Textured : Plain;
    if (pattern->alternate) return pattern->dot > 0 || pattern->joint != Vec2(0) ? Latticed : Checked;
    return pattern->dot > 0 ? Dotted : Tiled;
}

/// How far ahead of the eye any of a mesh lies, as posed: the most that the clip's w reaches on it. Each vertex moves
/// with one joint, so all of them lie within the union of the mesh's bounds placed by each joint.
float FarthestAhead(const Bounds& bounds, std::span<const Mat4> pose, const Mat4& worldToClip) {
    const Vec3 ahead(worldToClip[0][3], worldToClip[1][3], worldToClip[2][3]);
    float farthest = -INFINITY;
    for (const Mat4& joint : pose) {
        const Bounds placed = bounds.Transformed(joint);
        farthest = std::max(farthest, Dot(ahead, placed.Center()) + Dot(glm::abs(ahead), placed.Size() * 0.5F));
    }
    return farthest + worldToClip[3][3];
}

/// Mesa's software renderer allocates and frees megabytes for each frame's triangles. If the heap returns them to
/// the system each time, page faults make a triangle three times as dear.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int MEGABYTE = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 64 * MEGABYTE);
    mallopt(M_MMAP_THRESHOLD, 2 * MEGABYTE);
#endif
}

void Switch(GLenum capability, bool isOn) { isOn ? glEnable(capability) : glDisable(capability); }

/// Bits of the window's own framebuffer, or 0 where it has none of that kind.
GLint WindowBits(GLenum attachment, GLenum size) {
    RenderTarget::BindWindow();
    GLint type = GL_NONE, bits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
    if (type != GL_NONE) glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, size, &bits);
    return bits;
}

void DrawIndices(int first, int count) {
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(first * sizeof(uint32_t)));
}

/// The level of a picture's mipmaps that all of some quads on the screen are drawn from, or none where they differ:
/// what a software renderer otherwise works out at each pixel, from how many texels a step of one pixel moves through.
std::optional<int> SharedLevel(std::span<const QuadVertex> corners, const Mat4& toPixels, const Texture& picture,
                               float bias) {
    const Vec2 size(picture.Width(), picture.Height());
    const int last = std::min(static_cast<int>(std::log2(std::max(size.x, size.y))), GlesDevice::MOST_LEVELS - 1);
    std::optional<int> shared;
    for (size_t first = 0; first + 3 < corners.size(); first += 4) {
        const auto edge = [&](size_t corner) {
            return std::pair(Vec2(toPixels * Vec4(corners[first + corner].position - corners[first].position, 0)),
                             (corners[first + corner].uv - corners[first].uv) * size);
        };
        // The second edge runs to the last corner, which for a triangle is the third one repeated.
        const auto [alongPixels, alongTexels] = edge(1);
        const auto [acrossPixels, acrossTexels] = edge(3);
        const glm::mat2 pixels(alongPixels, acrossPixels);
        if (std::abs(glm::determinant(pixels)) < 1e-6F) return std::nullopt;
        // Its columns are the texels passed in a step of one pixel across the screen, then up it.
        const glm::mat2 perPixel = glm::mat2(alongTexels, acrossTexels) * glm::inverse(pixels);
        const Vec2 most = glm::max(glm::abs(perPixel[0]), glm::abs(perPixel[1]));
        // The nearest level, as the screen's samplers pick it.
        const float level = std::log2(std::max({most.x, most.y, 1e-6F})) + bias;
        const int nearest = std::clamp(static_cast<int>(std::floor(level + 0.5F)), 0, last);
        if (shared.value_or(nearest) != nearest) return std::nullopt;
        shared = nearest;
    }
    return shared;
}

/// The pixels whose centres lie in `clip`, a rectangle of some quads' own x and y, as whole pixels from the first
/// corner to the end of the other; none where `toPixels` turns or tilts it.
std::optional<glm::ivec4> PixelsWithin(const Rect& clip, const Mat4& toPixels) {
    if (!IsUpright(toPixels) || !IsAffine(toPixels)) return std::nullopt;
    const Vec2 one(toPixels * Vec4(clip.min, 0, 1)), other(toPixels * Vec4(clip.max, 0, 1));
    // A pixel shows where its centre does, on the rectangle's edge too.
    const glm::ivec2 first(glm::ceil(glm::min(one, other) - 0.5F));
    const glm::ivec2 end = glm::ivec2(glm::floor(glm::max(one, other) - 0.5F)) + 1;
    return glm::ivec4(first, glm::max(end, first));
}

/// Where two such rectangles of whole pixels overlap.
glm::ivec4 Overlap(const glm::ivec4& one, const glm::ivec4& other) {
    const glm::ivec4 most = glm::max(one, other), least = glm::min(one, other);
    return {most.x, most.y, std::max(least.z, most.x), std::max(least.w, most.y)};
}

/// Limits drawing to those pixels, or lets it go anywhere. `origin` is where the picture drawn into starts among them.
void Scissor(const std::optional<glm::ivec4>& pixels, glm::ivec2 origin = glm::ivec2(0)) {
    Switch(GL_SCISSOR_TEST, pixels.has_value());
    if (pixels) glScissor(pixels->x - origin.x, pixels->y - origin.y, pixels->z - pixels->x, pixels->w - pixels->y);
}

void SetPattern(ShaderProgram& program, const Pattern& pattern) {
    program.Set("first", pattern.first);
    program.Set("second", pattern.second);
    program.Set("ink", pattern.ink);
    const Vec2 radii = glm::max(pattern.dot / pattern.cell, 1e-4F);
    program.Set("widths", Vec4(pattern.joint / pattern.cell, 1.0F / radii));
    program.Set("dotShare", PI * radii.x * radii.y);
    program.Set("stagger", pattern.stagger);
}

Vec4 TintOf(const Material& material) {
    return {material.color.r, material.color.g, material.color.b, material.color.a};
}

Vec4 UvTransformOf(const Material& material, bool isTextured) {
    if (!isTextured) return {1, 1, 0, 0};
    const glm::dvec2 travelled = glm::dvec2(material.scroll) * Time::Now();
    const Vec2 scrolled(travelled - glm::trunc(travelled));
    return {material.tiling, material.offset + scrolled};
}

void SetMaterial(ShaderProgram& program, const Material& material, bool isTextured) {
    program.Set("tint", TintOf(material));
    program.Set("leastAlpha", material.transparent ? 0.0F : 1.0F);
    program.Set("unlit", material.unlit ? 1.0F : 0.0F);
    program.Set("uvTransform", UvTransformOf(material, isTextured));
}

}

GlesDevice::GlesDevice(std::function<void()> swap) : _swap(std::move(swap)) {
    for (const std::string veiling : {"", "#define VEILED\n"}) {
        for (const char* const masking : {"", "#define MASKED\n"}) {
            for (const char* const defines : QUAD_DEFINES)
                _quadPrograms.emplace_back("quad", veiling + masking + defines);
        }
        for (const int joints : {1, MAX_JOINTS}) {
            for (const char* const haze : {"", "#define HAZY\n"}) {
                for (const char* const defines : FINISH_DEFINES) {
                    _meshPrograms.emplace_back(
                        "mesh", veiling + "#define JOINTS " + std::to_string(joints) + "\n" + haze + defines);
                }
            }
        }
        _skyPrograms.emplace_back("sky", veiling);
    }
    for (const bool repeat : {false, true}) {
        for (int level = -1; level < MOST_LEVELS; ++level) {
            const GLuint sampler =
                level < 0 ? _screenSamplers[repeat] : _levelSamplers[static_cast<size_t>(level)][repeat];
            // The nearer level alone: blending two costs a software renderer more than the rest of a quad's pixel.
            glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
            for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
                glSamplerParameteri(sampler, axis, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
            if (level < 0) continue;
            glSamplerParameterf(sampler, GL_TEXTURE_MIN_LOD, static_cast<float>(level));
            glSamplerParameterf(sampler, GL_TEXTURE_MAX_LOD, static_cast<float>(level));
        }
    }
    // A layer's picture holds the screen's own pixels, and is read texel for pixel.
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glSamplerParameteri(_exactSampler, filter, GL_NEAREST);
    KeepFreedMemory();
    _isSoftware = std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe");
    _canDrawInWindow = WindowBits(GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE) >= 16 &&
                       WindowBits(GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE) >= 1;
    glDisable(GL_DITHER);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glPolygonOffset(-1, -4);
}

void GlesDevice::Begin(const View& view, const Lighting& lighting, Backdrop backdrop, bool isDimmed,
                       const std::optional<Color>& blind, const Quality& quality, bool isWindow) {
    if (isWindow) _layers.NextFrame();
    _view = view;
    _blind = blind;
    _isUnderBlind = blind.has_value();
    _toClip = view.WorldToClip();
    _needsResolve = false;
    _isOnScreen = false;
    glBindSampler(0, 0);
    _unsentTriangles = 0;
    _stillScene.reset();
    _solids.clear();
    _solidPasses = 0;
    _strip.reset();
    const glm::ivec2 size(view.size);
    _worldSize = size;
    ChooseTarget(size.x, size.y);
    BeginPass(Pass::Solid);
    const bool isAntiAliased = backdrop != Backdrop::NoWorld && !isDimmed && quality.isAntiAliased;
    // Samples must be averaged into a picture of the same kind, and the window's may not be. Any other picture for
    // the window is drawn there at once, which saves copying every pixel of it once more.
    _isInWindow = isWindow && _canDrawInWindow && !isAntiAliased;

    // The blind shows over what is cleared, too: black, or nothing at all.
    const auto clear = [&](float alpha) {
        const Color shown = _blind ? _blind->Shaded(_blind->a) : Color::Clear();
        _cleared = {shown.r, shown.g, shown.b, _blind ? alpha + (1 - alpha) * _blind->a : alpha};
        glClearColor(_cleared.r, _cleared.g, _cleared.b, _cleared.a);
    };
    if (backdrop == Backdrop::NoWorld) {
        _isInWindow ? RenderTarget::BindWindow() : _targets.front().BindFlat();
        clear(1);
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }

    if (quality.scale < 1) _worldSize = glm::max(glm::ivec2(glm::round(view.size * quality.scale)), 1);
    if (_worldSize != size) {
        _targets.front().BindReduced(_worldSize);
        glViewport(0, 0, _worldSize.x, _worldSize.y);
    } else if (isAntiAliased) {
        _needsResolve = true;
        _targets.front().BindSampled();
    } else {
        _isInWindow ? RenderTarget::BindWindow() : _targets.front().BindFlat();
    }
    clear(0);
    if (_isSoftware && _isInWindow && _worldSize == size)
        _stillScene = StillWorld::Scene{view, lighting, _blind.value_or(Color::Clear())};
    // Clearing anti-aliased colours costs as much as drawing them, so under a sky that fills the rest they stay.
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT |
            (backdrop == Backdrop::Transparent ? GL_COLOR_BUFFER_BIT : 0));
    // A software renderer's threads would otherwise wait for the first portion to clear the picture, and they are
    // idle until then: sent now, the clearing is done while the first triangles are set up.
    if (_isSoftware) SendPortion();
    SetUpPrograms(view, lighting);
}

void GlesDevice::Confine(const Rect& pixels) {
    // Whole pixels of the world's picture that hold those of the window.
    const Vec2 scale = Vec2(_worldSize) / _view.size;
    const glm::ivec2 corner(glm::floor(pixels.min * scale)), end(glm::ceil(pixels.max * scale));
    _confinement = pixels.Size() != _view.size ? std::optional(glm::ivec4(corner, end)) : std::nullopt;
    Scissor(_confinement);
    _frustum = Frustum(_view, pixels);
}

void GlesDevice::BeginPass(Pass pass) {
    if (_pass == Pass::Solid && pass != Pass::Solid && _stillScene) DrawSolids();
    // A strip's passes start where it is confined to it, before what comes through an opening is confined further.
    if (pass == Pass::Solid) _strip = _confinement;
    _pass = pass;
    const bool isOutline = pass == Pass::Outline;
    Switch(GL_DEPTH_TEST, pass != Pass::Screen);
    // Strokes write depth too, which decides where they meet.
    glDepthMask(pass == Pass::Solid || isOutline);
    Switch(GL_BLEND, pass != Pass::Solid && pass != Pass::Sky);
    Switch(GL_POLYGON_OFFSET_FILL, pass == Pass::Decal || pass == Pass::Blended);
    // The outline's mask is written as the meshes under it are drawn, even where something nearer hides them.
    Switch(GL_STENCIL_TEST, isOutline);
    glStencilFunc(isOutline ? GL_NOTEQUAL : GL_ALWAYS, 1, 1);
    const GLenum masking = isOutline ? GL_KEEP : GL_REPLACE;
    glStencilOp(GL_KEEP, masking, masking);
    if (pass != Pass::Screen) return;

    _confinement.reset();
    glDisable(GL_SCISSOR_TEST);
    // The world's last portion is filled while the screen's pass is set up.
    if (_isSoftware) SendPortion();
    _isOnScreen = true;
    if (std::exchange(_needsResolve, false)) _targets.front().Resolve();
    if (std::exchange(_worldSize, glm::ivec2(_view.size)) != glm::ivec2(_view.size)) {
        _targets.front().Enlarge(_isInWindow);
        glViewport(0, 0, static_cast<int>(_view.size.x), static_cast<int>(_view.size.y));
    }
    _toClip = Compose({-1, -1, 0}, NO_ROTATION, Vec3(2.0F / _view.size, 0));
}

void GlesDevice::DrawMesh(const MeshData& mesh, const MeshPart& part, std::span<const Mat4> pose,
                          const Material* material, bool masksOutline) {
    const SolidDraw draw{&mesh, &part, pose, material, masksOutline, _isUnderBlind, _confinement, _frustum};
    if (_stillScene && _pass == Pass::Solid) {
        _solids.push_back(draw);
        return;
    }
    DrawNow(draw);
}

void GlesDevice::DrawSolids() {
    std::vector<StillWorld::Draw> draws;
    draws.reserve(_solids.size());
    for (const SolidDraw& solid : _solids) draws.push_back(StillDrawOf(solid));
    std::vector<bool> isPictured;
    // Where the world is drawn in strips round a cover, each strip has its solid pass, and its part of the picture.
    const StillWorld::Plan plan = _stills.Look(_stillScene, draws, isPictured, _solidPasses++, _strip);

    const std::optional<glm::ivec4> confinement = std::exchange(_confinement, std::nullopt);
    const Frustum frustum = _frustum;
    const bool isUnderBlind = _isUnderBlind;
    const auto drawAll = [&](bool pictured) {
        for (size_t i = 0; i < _solids.size(); ++i) {
            if (isPictured[i] == pictured) DrawNow(_solids[i]);
        }
        _confinement.reset();
        Scissor(_confinement);
    };
    if (plan == StillWorld::Plan::Paint) {
        _stills.BeginPicture(_worldSize);
        Scissor(_strip);
        glClearColor(_cleared.r, _cleared.g, _cleared.b, _cleared.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        drawAll(true);
        RenderTarget::BindWindow();
    }
    if (plan != StillWorld::Plan::DrawAll) {
        Scissor(_strip);
        _putBackProgram.Use();
        _putBackProgram.Set("colour", 0);
        _putBackProgram.Set("depth", 1);
        _stills.BindPicture();
        glDisable(GL_CULL_FACE);
        glDepthFunc(GL_ALWAYS);
        glBindVertexArray(_noVertices);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glDepthFunc(GL_LEQUAL);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, 0);
        glActiveTexture(GL_TEXTURE0);
        Feed(1);
    }
    Scissor(_confinement);
    drawAll(false);
    _solids.clear();
    _confinement = confinement;
    Scissor(_confinement);
    _frustum = frustum;
    _isUnderBlind = isUnderBlind;
}

StillWorld::Draw GlesDevice::StillDrawOf(const SolidDraw& draw) const {
    static const Material PLAIN;
    const Material& material = draw.material ? *draw.material : PLAIN;
    const bool isTextured = FinishOf(draw.part->pattern, draw.material) == Textured;
    std::shared_ptr<const Texture> texture = isTextured ? material.texture.Texture() : nullptr;
    return {.mesh = draw.mesh->shared_from_this(),
            .part = draw.part,
            .pose = {draw.pose.begin(), draw.pose.end()},
            .tint = TintOf(material),
            .uvTransform = UvTransformOf(material, isTextured),
            .isUnlit = material.unlit,
            .isTransparent = material.transparent,
            .texture = texture,
            .revision = texture ? texture->Revision() : 0,
            .confinement = draw.confinement,
            .isUnderBlind = draw.isUnderBlind,
            .masksOutline = draw.masksOutline,
            .triangles = draw.part->indexCount / 3};
}

void GlesDevice::DrawNow(const SolidDraw& draw) {
    const MeshData& mesh = *draw.mesh;
    const MeshPart& part = *draw.part;
    const std::span<const Mat4> pose = draw.pose;
    const Material* const material = draw.material;
    const bool masksOutline = draw.masksOutline;
    _isUnderBlind = draw.isUnderBlind;
    if (draw.confinement != _confinement) {
        _confinement = draw.confinement;
        Scissor(_confinement);
    }
    const auto indices = _store.Bind(mesh).Sift(mesh, part, pose, draw.frustum);
    if (indices.empty()) return;

    static const Material PLAIN;
    const Finish finish = FinishOf(part.pattern, material);
    const bool isTextured = finish == Textured;
    // Only a mesh that reaches as far as the haze begins pays for working it out at each pixel.
    const bool isHazy = _hazeStart && FarthestAhead(mesh.bounds, pose, _toClip) > *_hazeStart;
    ShaderProgram& program =
        Veiled(_meshPrograms, (2 * static_cast<size_t>(pose.size() > 1) + isHazy) * FINISH_COUNT + finish);
    program.Use();
    program.Set("pose", pose);
    program.Set("lastJoint", static_cast<int>(pose.size()) - 1);
    SetMaterial(program, material ? *material : PLAIN, isTextured);
    SetVeil(program);
    if (part.pattern) SetPattern(program, *part.pattern);
    if (isTextured) Bind(*material->texture.Texture());

    if (masksOutline) glEnable(GL_STENCIL_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(glm::determinant(pose.front()) < 0 ? GL_CCW : GL_CW);
    _store.Stream(indices);
    DrawIndices(0, static_cast<int>(indices.size()));
    if (masksOutline) glDisable(GL_STENCIL_TEST);

    Feed(indices.size() / 3);
}

void GlesDevice::Feed(size_t triangles) {
    if (!_isSoftware) return;
    _unsentTriangles += triangles;
    if (_unsentTriangles < LEAST_TRIANGLES_PER_PORTION) return;
    if (_unsentTriangles >= MOST_TRIANGLES_PER_PORTION || _portionEnd.IsPassed()) SendPortion();
}

void GlesDevice::SendPortion() {
    _unsentTriangles = 0;
    _portionEnd.Place();
}

void GlesDevice::DrawQuads(const QuadList& quads, const Mat4& transform, int first, int end) {
    // A layer of the screen that is drawn alike frame after frame is drawn from a picture of it, which is drawn where
    // it is first found alike: only a software renderer gains by it, and only a layer drawn whole, as it is seen.
    // So is a layer of the world, such as a monitor's, while the eye stays where it is, in a world that is not
    // anti-aliased; not an outline, which is masked and writes depth.
    const bool isLayer = _isOnScreen ? IsAffine(transform) : _pass == Pass::Blended && !_needsResolve;
    const bool mayPicture = _isSoftware && !_confinement && !_isUnderBlind && isLayer;
    const glm::ivec2 size = _isOnScreen ? glm::ivec2(_view.size) : _worldSize;
    const Vec2 half = Vec2(size) / 2.0F;
    const Mat4 clipToPixels = Compose(Vec3(half, 0), NO_ROTATION, Vec3(half, 1));
    LayerCache::Layer* const layer =
        mayPicture ? _layers.Find(quads, clipToPixels * _toClip * transform, first, end, size, !_isOnScreen) : nullptr;
    glDisable(GL_CULL_FACE);
    if (!layer) return DrawEachQuad(quads, transform, first, end);

    if (!layer->isPictured) {
        GLint drawnInto = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawnInto);
        _layers.BeginPicture(*layer);
        // The world's depth decides where the picture shows, as it would for each of its quads.
        const bool isDepthTested = glIsEnabled(GL_DEPTH_TEST);
        glDisable(GL_DEPTH_TEST);
        _pictureOrigin = layer->origin;
        DrawEachQuad(quads, transform, first, end);
        _pictureOrigin = glm::ivec2(0);
        Switch(GL_DEPTH_TEST, isDepthTested);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawnInto));
        glViewport(0, 0, size.x, size.y);
    }
    if (layer->isInWorld) {
        ShaderProgram& program = Veiled(_quadPrograms, PICTURED_QUADS);
        program.Use();
        program.Set("toClip", _toClip * transform);
        program.Set("origin", Vec2(layer->origin));
        glBindTexture(GL_TEXTURE_2D, layer->picture);
        _store.Stream(layer->shown.Vertices());
        DrawIndices(0, INDICES_PER_QUAD);
        Feed(TRIANGLES_PER_QUAD);
        return;
    }
    ShaderProgram& program = Veiled(_quadPrograms, TEXTURED_QUADS);
    program.Use();
    program.Set("toClip", _toClip);
    Scissor(std::nullopt);
    glBindTexture(GL_TEXTURE_2D, layer->picture);
    glBindSampler(0, _exactSampler);
    const std::span<const QuadVertex> shown = layer->shown.Vertices();
    _store.Stream(shown);
    DrawIndices(0, static_cast<int>(shown.size() / 4 * INDICES_PER_QUAD));
    Feed(shown.size() / 4 * TRIANGLES_PER_QUAD);
}

void GlesDevice::DrawEachQuad(const QuadList& quads, const Mat4& transform, int first, int end) {
    const Mat4 toClip = _toClip * transform;
    _store.Stream(quads.Vertices().subspan(4UL * first, 4UL * (end - first)));
    for (const auto& [style, firstInBatch, countInBatch] : quads.Batches()) {
        const int from = std::max(first, firstInBatch), to = std::min(end, firstInBatch + countInBatch);
        if (from >= to) continue;
        const bool isPlain = !style.texture || style.texture == Texture::White();
        // On the screen, a mask that stays a rectangle there is a scissor, which costs nothing at each pixel.
        const std::optional<glm::ivec4> within =
            style.clip && _isOnScreen ? PixelsWithin(*style.clip, transform) : std::nullopt;
        const bool isMasked = style.clip && !within;
        const size_t kind = style.rim ? 3 : isPlain ? 0 : style.distanceField ? 2 : TEXTURED_QUADS;
        ShaderProgram& program = Veiled(_quadPrograms, (isMasked ? QUAD_DEFINES.size() : 0) + kind);
        program.Use();
        SetVeil(program);
        if (style.rim) program.Set("rim", *style.rim);
        program.Set("toClip", toClip);
        if (isMasked) program.Set("mask", Vec4(style.clip->min, style.clip->max));
        if (_isOnScreen)
            Scissor(within && _confinement ? Overlap(*within, *_confinement)
                    : within               ? within
                                           : _confinement,
                    _pictureOrigin);
        if (!isPlain) {
            const float bias = style.distanceField ? DISTANCE_FIELD_LEVEL_BIAS : TEXTURED_LEVEL_BIAS;
            const bool needsLevel = _isSoftware && _isOnScreen && style.texture->Sampling().mipmaps;
            Bind(*style.texture, needsLevel ? SharedLevel(quads.Vertices().subspan(4UL * from, 4UL * (to - from)),
                                                          transform, *style.texture, bias)
                                            : std::nullopt);
        }
        DrawIndices((from - first) * INDICES_PER_QUAD, (to - from) * INDICES_PER_QUAD);
        Feed(static_cast<size_t>(to - from) * TRIANGLES_PER_QUAD);
    }
}

void GlesDevice::DrawSky() {
    glDisable(GL_CULL_FACE);
    ShaderProgram& program = Veiled(_skyPrograms, 0);
    program.Use();
    SetVeil(program);
    glBindVertexArray(_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void GlesDevice::End() {
    BeginPass(Pass::Screen);
    _store.DropOrphans();
}

void GlesDevice::Present() {
    if (!_isInWindow) _targets.front().CopyToWindow();
    _swap();
}

void GlesDevice::Bind(const Texture& texture, std::optional<int> level) {
    _store.Bind(texture);
    const auto [repeat, mipmaps] = texture.Sampling();
    if (!_isOnScreen || !mipmaps) {
        glBindSampler(0, 0);
    } else {
        glBindSampler(0, level ? _levelSamplers[static_cast<size_t>(*level)][repeat] : _screenSamplers[repeat]);
    }
}

ShaderProgram& GlesDevice::Veiled(std::deque<ShaderProgram>& programs, size_t index) const {
    return programs[(_isUnderBlind ? programs.size() / 2 : 0) + index];
}

void GlesDevice::SetVeil(ShaderProgram& program) const {
    if (!_isUnderBlind) return;
    const Color added = _blind->Shaded(_blind->a);
    program.Set("veil", Vec4(added.r, added.g, added.b, 1 - _blind->a));
}

void GlesDevice::ChooseTarget(int width, int height) {
    const auto kept =
        std::ranges::find_if(_targets, [&](const RenderTarget& target) { return target.HasSize(width, height); });
    if (kept != _targets.end()) {
        _targets.splice(_targets.begin(), _targets, kept);
    } else {
        if (_targets.size() == KEPT_TARGETS) _targets.pop_back();
        _targets.emplace_front(width, height);
    }
    glViewport(0, 0, width, height);
}

void GlesDevice::SetUpPrograms(const View& view, const Lighting& lighting) {
    for (ShaderProgram& program : _meshPrograms) {
        program.Use();
        program.Set("worldToClip", _toClip);
        program.Set("fromAbove", lighting.fromAbove);
        program.Set("fromBelow", lighting.fromBelow);
        program.Set("key", lighting.key);
        program.Set("towardKey", Normalized(lighting.towardKey));
        program.Set("horizon", lighting.horizon);
        program.Set("hazeRamp", Vec2(lighting.hazeStart, lighting.hazePerMetre));
    }
    _hazeStart = lighting.hazePerMetre > 0 ? std::optional(lighting.hazeStart) : std::nullopt;
    for (ShaderProgram& program : _skyPrograms) {
        program.Use();
        program.Set("screenToDirection", Compose(Vec3(0), view.rotation, Vec3(view.spread, 1)));
        program.Set("zenith", lighting.zenith);
        program.Set("horizon", lighting.horizon);
    }
}

}
