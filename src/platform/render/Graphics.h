#pragma once

#include <chrono>

#include "platform/core/Event.h"
#include "platform/render/AdaptiveQuality.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Lighting.h"

namespace Platform {

class DrawQueue;
class Mesh;
class Rehearsal;
struct Portrait;

/// Draws the scene. Without a device it is quiet: nothing is gathered or built, and its pictures are blank.
class Graphics {
public:
    /// Raised for each picture of the scene, for what draws without being a `Renderer`.
    static inline Event<DrawQueue&> OnDraw;
    /// The same for a rehearsal.
    static inline Event<Rehearsal&> OnRehearse;

    /// The window lends its device for as long as it is open.
    static void SetDevice(GraphicsDevice* device) {
        _device = device;
        _isShowingDue = false;
    }
    static bool IsDrawing() { return _device != nullptr; }

    static const Platform::Lighting& Lighting() { return _lighting; }
    static void SetLighting(const Platform::Lighting& lighting) { _lighting = lighting; }

    /// Draws the main camera's view and the screen's layers. They are shown as the next frame is drawn, once its scene
    /// is gathered, so that the renderer finishes them meanwhile.
    static void DrawFrame();
    /// Shows the last frame drawn now, if it waits to be: before the loop stops for a while.
    static void ShowDrawnFrame();
    /// Has the next drawn frame begin with a `Rehearsal`. That frame is long, so ask while the screen is covered.
    static void RequestRehearsal() { _isRehearsalDue = true; }
    /// Turns `DrawFrame` off, for a run that wants only a capture now and then.
    static void SetSkipsFrames(bool skips) { _skipsFrames = skips; }
    /// Draws the same, and gives the pixels.
    static Bitmap Capture() { return Capture(FrameQuality()); }
    static Bitmap Capture(const Quality& quality);
    /// Has the main camera's world drawn less finely while frames run long, and finely again when there is time: for
    /// a game in a window. Otherwise, and for every other picture, it is drawn at full quality.
    static void SetAdaptsQuality(bool adapts);
    static bool IsAdaptingQuality() { return _adaptsQuality; }
    /// What the main camera's world is drawn at.
    static const Quality& FrameQuality() { return _adaptsQuality ? _quality.Current() : FULL_QUALITY; }
    static const AdaptiveQuality& Adaptation() { return _quality; }
    /// At the start of each frame, which times the one before.
    static void BeginFrame();
    /// Of the latest frame or capture.
    static DrawStats Stats() { return _stats; }

    /// The world alone.
    static Bitmap Render(const View& view);
    /// One model on a transparent ground.
    static Bitmap Render(const Mesh& model, const Portrait& portrait);

private:
    static void Gather(DrawQueue& queue);
    static void DrawScreen(const Quality& quality);
    static void Rehearse();
    /// Once a drawn frame is shown, or the next begins.
    static void EndBusyTime();

    static inline GraphicsDevice* _device = nullptr;
    static inline Platform::Lighting _lighting;
    static inline DrawStats _stats;
    static inline bool _skipsFrames = false;
    static inline bool _isRehearsalDue = false;
    static inline bool _hasRehearsed = false;
    static inline bool _isShowingDue = false;
    static inline bool _adaptsQuality = false;
    static inline AdaptiveQuality _quality{0};
    static inline std::chrono::steady_clock::time_point _frameStart;
    /// Whether a frame was drawn since `_frameStart` and its time has not been taken.
    static inline bool _isBusyTimed = false;
};

}
