#pragma once

#include <array>
#include <deque>
#include <functional>
#include <list>
#include <optional>
#include <vector>

#include "platform/render/GraphicsDevice.h"
#include "platform/render/gles/GpuStore.h"
#include "platform/render/gles/LayerCache.h"
#include "platform/render/gles/RenderTarget.h"
#include "platform/render/gles/ShaderProgram.h"
#include "platform/render/gles/StillWorld.h"

namespace Platform {

/// Draws with OpenGL ES 3.0, in a context that stays current for as long as the device lives.
class GlesDevice final : public GraphicsDevice {
public:
    /// `swap` shows what is in the window's own framebuffer.
    explicit GlesDevice(std::function<void()> swap);

    /// Levels of mipmaps that the screen's quads may be told to draw from: enough for the largest picture taken.
    static constexpr int MOST_LEVELS = 14;

    void Begin(const View& view, const Lighting& lighting, Backdrop backdrop, bool isDimmed,
               const std::optional<Color>& blind, const Quality& quality, bool isWindow) override;
    void SetUnderBlind(bool isUnder) override { _isUnderBlind = isUnder && _blind; }
    void Confine(const Rect& pixels) override;
    void BeginPass(Pass pass) override;
    void DrawMesh(const MeshData& mesh, const MeshPart& part, std::span<const Mat4> pose, const Material* material,
                  bool masksOutline) override;
    void DrawQuads(const QuadList& quads, const Mat4& transform, int first, int end) override;
    void DrawSky() override;
    void End() override;
    Bitmap ReadPixels() override { return _targets.front().ReadPixels(_isInWindow); }
    void Present() override;

private:
    /// On the screen, a picture with mipmaps is drawn from `level` where that is known, and elsewhere from the one that
    /// its size at each pixel picks.
    void Bind(const Texture& texture, std::optional<int> level = std::nullopt);
    void ChooseTarget(int width, int height);
    void SetUpPrograms(const View& view, const Lighting& lighting);
    void DrawEachQuad(const QuadList& quads, const Mat4& transform, int first, int end);
    /// The program of the list at that index: in its second half, which draws what lies under the blind, or else in
    /// its first.
    ShaderProgram& Veiled(std::deque<ShaderProgram>& programs, size_t index) const;
    /// Gives such a program, in use, what the blind does to a colour that shows through it.
    void SetVeil(ShaderProgram& program) const;
    /// A solid mesh as it was to be drawn, which waits for the others while the world may stand still.
    struct SolidDraw {
        const MeshData* mesh;
        const MeshPart* part;
        std::span<const Mat4> pose;
        const Material* material;
        bool masksOutline;
        bool isUnderBlind;
        std::optional<glm::ivec4> confinement;
        Frustum frustum;
    };

    void DrawNow(const SolidDraw& draw);
    /// The solid meshes that waited: over the picture of the world's still ones where that holds them all.
    void DrawSolids();
    StillWorld::Draw StillDrawOf(const SolidDraw& draw) const;
    /// Counts what was just drawn towards the next portion for a software renderer, and sends it when it is due.
    void Feed(size_t triangles);
    /// Hands what was drawn since the last portion to a software renderer's threads.
    void SendPortion();

    std::function<void()> _swap;
    /// One for each finish, without haze and then with it: first for rigid meshes, then for jointed ones. Then all of
    /// them again for what lies under a blind, and so for the others.
    std::deque<ShaderProgram> _meshPrograms;
    /// Plain, textured, distance field and stroke; then the same again for quads masked by a rectangle that is not one
    /// on the screen.
    std::deque<ShaderProgram> _quadPrograms;
    std::deque<ShaderProgram> _skyPrograms;
    /// For pictures with mipmaps on the screen, which are shown at about the size of one of their levels: clamped,
    /// then repeating.
    std::array<GlSampler, 2> _screenSamplers;
    /// The same for quads that are known to be drawn from one level, which a software renderer need then not work out
    /// at each pixel: one pair for each level.
    std::array<std::array<GlSampler, 2>, MOST_LEVELS> _levelSamplers;
    GlSampler _exactSampler;
    LayerCache _layers;
    StillWorld _stills;
    ShaderProgram _putBackProgram{"still", ""};
    /// What the world's solid meshes are drawn in, while they may stand still; none where a picture of them is of no
    /// use: a world that is anti-aliased, smaller or not in the window.
    std::optional<StillWorld::Scene> _stillScene;
    std::vector<SolidDraw> _solids;
    /// Of this frame: one for each strip round a cover, which is the latest.
    size_t _solidPasses = 0;
    std::optional<glm::ivec4> _strip;
    /// What the world's picture was cleared to.
    Color _cleared;
    GlVertexArray _noVertices;
    GpuStore _store;
    /// The one in use comes first.
    std::list<RenderTarget> _targets;

    Mat4 _toClip{1};
    View _view;
    Frustum _frustum{_view};
    /// How far ahead of the eye the haze begins, in the picture's lighting; none when it has no haze.
    std::optional<float> _hazeStart;
    /// Of the world's picture, which is the view's size unless it is reduced.
    glm::ivec2 _worldSize{1};
    /// The whole pixels that drawing is confined to, from the first corner to the end of the other, unless it is the
    /// whole picture.
    std::optional<glm::ivec4> _confinement;
    /// Where the picture of a layer that is being drawn into it starts among the screen's pixels.
    glm::ivec2 _pictureOrigin{0};
    size_t _unsentTriangles = 0;
    GlFence _portionEnd;
    bool _isSoftware = false;
    /// Whether the window's framebuffer has depth and stencil, so that the world may be drawn straight into it.
    bool _canDrawInWindow = false;
    /// Whether the latest picture is drawn there rather than in a target of the device's.
    bool _isInWindow = false;
    bool _needsResolve = false;
    bool _isOnScreen = false;
    Pass _pass = Pass::Solid;
    std::optional<Color> _blind;
    bool _isUnderBlind = false;
};

}
