#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/render/Lighting.h"
#include "platform/render/View.h"
#include "platform/render/gles/GlName.h"

namespace Platform {

struct MeshData;
struct MeshPart;
class Texture;

/// A picture of the world's solid meshes that stay as they are while the eye stays where it is, for a software
/// renderer: it sets up every triangle on the game's thread and fills it on its own, so a frame that puts the picture
/// back, colour and depth, and draws over it only what moves, spares it most of the world. The picture holds the
/// meshes that were drawn alike in the last frames, and it is let go as soon as one of them is not.
class StillWorld {
public:
    /// Putting the picture back costs a pass over every pixel that writes depth, which pays only where most of the
    /// world stands still, and where that is a good deal of it: so many triangles for a picture over the whole window,
    /// and as many fewer as a strip has fewer pixels.
    static constexpr float WORTHWHILE_SHARE = 0.6F;
    static constexpr int WORTHWHILE_TRIANGLES = 4000;

    /// One solid mesh as drawn, to be matched exactly: all that its program is given. It holds on to its mesh and
    /// picture, so that no other is ever taken for them where one of them is let go.
    struct Draw {
        std::shared_ptr<const MeshData> mesh;
        const MeshPart* part = nullptr;
        std::vector<Mat4> pose;
        Vec4 tint{1};
        Vec4 uvTransform{1, 1, 0, 0};
        bool isUnlit = false;
        bool isTransparent = false;
        std::shared_ptr<const Texture> texture;
        int revision = 0;
        std::optional<glm::ivec4> confinement;
        bool isUnderBlind = false;
        /// What writes the outline's mask is drawn each time.
        bool masksOutline = false;
        int triangles = 0;

        bool operator==(const Draw& other) const;
    };

    /// What every mesh is drawn in: the blind's colour is clear where there is none.
    struct Scene {
        View view;
        Lighting lighting;
        Color blind;

        bool operator==(const Scene& other) const;
    };

    enum class Plan {
        /// Every mesh is drawn, as it is.
        DrawAll,
        /// The picture is put back, and only the meshes that it does not hold are drawn.
        PutBack,
        /// The meshes that it will hold are drawn into a new picture first.
        Paint,
    };

    /// Which of the frame's solid meshes, in the order in which they are drawn, the picture holds (`isPictured`), and
    /// what to do with them. `scene` is none where a frame may not use a picture. Where the world is drawn in strips
    /// round a cover, each strip is looked at in turn, as `strip`, and has its own part of the picture, within
    /// `pixels` (none for the whole window).
    Plan Look(const std::optional<Scene>& scene, const std::vector<Draw>& draws, std::vector<bool>& isPictured,
              size_t strip = 0, const std::optional<glm::ivec4>& pixels = std::nullopt);
    /// Makes the picture, to be drawn into while it is bound, for a window of that size.
    void BeginPicture(glm::ivec2 size);
    /// Binds the picture's colour to the first unit and its depth to the second.
    void BindPicture() const;

private:
    struct Strip {
        std::optional<glm::ivec4> pixels;
        std::vector<Draw> last;
        /// Of those, the ones that were drawn alike in the frame before, when it was looked at.
        std::vector<Draw> lastAlike;
        std::vector<Draw> pictured;
        bool hasPicture = false;
    };

    Plan Settle(Strip& strip, const std::vector<Draw>& draws, std::vector<bool>& isPictured);

    std::optional<Scene> _scene;
    std::vector<Strip> _strips;
    glm::ivec2 _size{0};
    GlTexture _colour;
    GlTexture _depth;
    GlFramebuffer _frame;
};

}
