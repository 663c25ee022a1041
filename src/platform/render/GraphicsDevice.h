#pragma once

#include <optional>
#include <span>

#include "platform/core/Color.h"
#include "platform/render/Bitmap.h"
#include "platform/render/View.h"

namespace Platform {

class QuadList;
struct Lighting;
struct Material;
struct MeshData;
struct MeshPart;

/// The steps of a picture, in their order. All but the last are anti-aliased.
enum class Pass { Solid, Sky, Decal, Blended, Outline, Screen };

/// What lies behind a picture. With `Sky` the sky fills every pixel that stays empty. With `Transparent` they are
/// cleared, for a picture without the sky or with the sky in parts of it. With `NoWorld` they are black, and only the
/// screen pass follows.
enum class Backdrop { Sky, Transparent, NoWorld };

/// How finely the world is drawn. The screen's layers are always drawn at the window's own resolution.
struct Quality {
    /// Four samples a pixel.
    bool isAntiAliased = true;
    /// Of each side of the window, at which the world is drawn and then stretched over it.
    float scale = 1;

    bool operator==(const Quality&) const = default;
};

inline constexpr Quality FULL_QUALITY;

struct DrawStats {
    int draws = 0;
    int triangles = 0;
};

/// The drawing back end. It draws what it is told, in that order.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    /// Under a popup's blind, edges are too faint to be worth smoothing: then nothing is anti-aliased, whatever the
    /// quality. `blind` is a see-through colour over every pixel that is not drawn itself: what lies under it is drawn
    /// as it shows through it, which spares a pass over the whole picture. `isWindow` is set for the window's own
    /// picture, the one that `Present` shows, which is the view's size.
    virtual void Begin(const View& view, const Lighting& lighting, Backdrop backdrop, bool isDimmed,
                       const std::optional<Color>& blind, const Quality& quality, bool isWindow) = 0;
    /// Whether what is drawn from now on lies under the blind; from `Begin` on it does.
    virtual void SetUnderBlind(bool isUnder) = 0;
    /// Confines what is drawn from now on to those pixels of the window.
    virtual void Confine(const Rect& pixels) = 0;
    virtual void BeginPass(Pass pass) = 0;
    /// Where a mesh that `masksOutline` shows, the strokes of the outline pass do not.
    virtual void DrawMesh(const MeshData& mesh, const MeshPart& part, std::span<const Mat4> pose,
                          const Material* material, bool masksOutline) = 0;
    /// Quads `first` to `end` of the list, counted across its batches.
    virtual void DrawQuads(const QuadList& quads, const Mat4& transform, int first, int end) = 0;
    virtual void DrawSky() = 0;
    virtual void End() = 0;

    /// The picture that was ended last.
    virtual Bitmap ReadPixels() = 0;
    /// Shows that picture in the window.
    virtual void Present() = 0;
};

}
