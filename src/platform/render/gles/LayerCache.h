#pragma once

#include <list>
#include <optional>
#include <vector>

#include "platform/render/QuadList.h"
#include "platform/render/gles/GlName.h"

namespace Platform {

/// Pictures of the screen's layers, and of the world's layers of quads such as a monitor's, that are drawn the same
/// frame after frame, for a software renderer: it fills a layer's one picture, pixel for pixel, rather than every quad
/// of it, which under a panel of cards, icons and text is three or four times as many pixels, each dearer. A layer is
/// pictured once it has been drawn alike in two frames in a row, where its quads would cost clearly more than the
/// picture, and only a few are kept.
class LayerCache {
public:
    struct Layer {
        /// What was drawn, to be matched exactly: the quads and their styles, which hold on to their pictures.
        glm::ivec2 screen{0};
        Mat4 transform{1};
        std::vector<QuadVertex> vertices;
        std::vector<QuadList::Batch> batches;
        std::vector<int> revisions;
        /// A layer of the world is drawn in turn with the world's depth, through a rectangle of its own plane.
        bool isInWorld = false;
        std::optional<Rect> plane;

        /// Worked out when it is first found alike.
        bool isPlanned = false;
        bool isWorthPicturing = false;
        /// Its picture, made when the layer is first pictured, which starts at `origin` among the screen's pixels,
        /// and the upright rectangles of whole pixels that hold all of its quads, as quads of the picture itself.
        glm::ivec2 origin{0};
        glm::ivec2 size{0};
        GlTexture picture;
        GlFramebuffer frame;
        bool isPictured = false;
        QuadList shown;

        int lastFrame = 0;
    };

    /// Counts a new picture of the window: layers that were not drawn in the last one are let go.
    void NextFrame();
    /// The layer of those quads when they were drawn alike in the frame before, to be drawn from its picture, or
    /// none to draw them as they are. `toPixels` takes their corners to the pixels of the picture that they are drawn
    /// into, with perspective in the world, and `screen` is its size: the window's, or the world's where that is
    /// drawn smaller.
    Layer* Find(const QuadList& quads, const Mat4& toPixels, int first, int end, glm::ivec2 screen,
                bool isInWorld = false);
    /// Makes the layer's picture, to be drawn into while it is bound, cleared, with the screen's pixels where they are.
    void BeginPicture(Layer& layer);

private:
    /// A picture let go with its layer, to be drawn again for another of its size, which spares making one anew each
    /// time that a layer changes: the screen's own layer whenever the clock moves on.
    struct Spare {
        glm::ivec2 size;
        GlTexture picture;
        GlFramebuffer frame;
    };

    std::list<Layer> _layers;
    std::list<Spare> _spares;
    int _frame = 0;
};

}
