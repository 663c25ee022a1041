#pragma once

#include <deque>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/Cover.h"
#include "platform/render/Frustum.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/QuadList.h"

namespace Platform {

class Object;

/// Gathers what one picture shows, and hands it to the device in a good order. Meshes, materials and quad lists
/// are not copied: they must stay until the picture is drawn.
class DrawQueue {
public:
    /// Without a camera only the screen's own layers show.
    DrawQueue(Vec2 size, const std::optional<Platform::View>& view, const Platform::Quality& quality = FULL_QUALITY);

    Vec2 Size() const { return _view.size; }
    const Platform::View& View() const { return _view; }
    /// How finely the world is drawn: what is drawn smaller may be drawn with less detail.
    const Platform::Quality& Quality() const { return _quality; }

    /// Whether a closed `DrawGate` covers the object, or there is no camera.
    bool IsHidden(const Object& object) const;
    /// What is added from now on comes from that object, or from none: under a gate that is seen into through
    /// openings, it is drawn only where they are on the screen.
    void SetSource(const Object* object);
    bool InView(const Bounds& bounds) const { return _frustum.Touches(bounds); }
    bool InView(Vec3 centre, float radius) const { return _frustum.Touches(centre, radius); }
    bool Sees(const Object& object, Vec3 centre, float radius) const {
        return InView(centre, radius) && !IsHidden(object);
    }

    /// `pose` is the world matrix of each joint, or the one matrix of a rigid mesh.
    void AddMesh(const MeshData& mesh, std::span<const Mat4> pose, const Material* material = nullptr,
                 int sortingOrder = 0);
    /// Hidden by what is solid and in front of it.
    void AddWorld(const QuadList& quads, const Mat4& toWorld, int sortingOrder);
    /// Over the whole world. Pixels count from the bottom left.
    void AddScreen(const QuadList& quads, const Mat4& toPixels, int sortingOrder);
    /// Strokes in world space, which show only outside the masks.
    void AddOutline(const QuadList& strokes);
    /// Makes the mesh, where it is added with this pose, a mask for the strokes.
    void AddOutlineMask(const MeshData& mesh, std::span<const Mat4> pose);

    /// What is left out of a picture. The window's own picture leaves out nothing; the others are only read.
    enum class Omit { Nothing, Screen, ScreenAndSky };
    DrawStats Flush(GraphicsDevice& device, const Lighting& lighting, Omit omit);

private:
    struct Item {
        Pass pass;
        int order = 0;
        float distance = 0;
        const MeshData* mesh = nullptr;
        const MeshPart* part = nullptr;
        const Material* material = nullptr;
        const QuadList* quads = nullptr;
        /// The quads of the list that are drawn.
        int firstQuad = 0;
        int endQuad = 0;
        size_t firstMatrix = 0;
        size_t matrixCount = 0;
        bool masksOutline = false;
        /// Into `_openings`, or -1.
        int opening = -1;
        /// Of the screen's lists, counted in the order in which they are drawn, the one that the quads come from.
        size_t list = 0;
        /// Drawn as it shows through the blind, which is not drawn itself.
        bool isUnderBlind = false;
    };

    /// The pixels through which what lies under an open gate is seen: rectangles that do not overlap.
    struct Opening {
        const Object* gate;
        std::vector<Rect> pixels;
    };

    struct Mask {
        const MeshData* mesh;
        Mat4 pose;
    };

    void Add(Item item, std::span<const Mat4> matrices);
    /// The index of the item that starts at that quad of a screen's list, which is cut in two there if need be.
    size_t SplitAt(const Cover::Place& place);
    void MarkMasks();
    /// Where the openings show on the screen: nowhere when they are out of sight, everywhere when one reaches behind
    /// the eye.
    std::vector<Rect> PixelsOf(std::span<const Bounds> openings) const;
    /// Within `strip`, to which the device is confined, and what comes from under a gate with openings only within
    /// those.
    void Draw(std::span<const Item> items, GraphicsDevice& device, const Rect& strip) const;
    void Draw(const Item& item, GraphicsDevice& device) const;
    DrawStats Count() const;

    Platform::View _view;
    Platform::Quality _quality;
    bool _hasCamera;
    Frustum _frustum;
    std::vector<const Object*> _closedGates;
    std::vector<Opening> _openings;
    int _sourceOpening = -1;
    /// Into `_openings` when the sky shows only through those; hidden while its gate is closed.
    int _skyOpening = -1;
    bool _isSkyHidden = false;
    std::vector<Item> _items;
    std::vector<Mat4> _matrices;
    std::vector<Mask> _masks;
    /// What shows of the screen's lists where opaque quads over them hide some of their quads.
    std::deque<QuadList> _trimmed;
};

}
