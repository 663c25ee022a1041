#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/Game.h"
#include "drive/Failure.h"
#include "drive/Sight.h"
#include "platform/core/Event.h"

namespace Orvanstead::Drive {

/// Plays the real game with a player's powers and no more: it acts only through fingers and keys, and time passes only
/// inside its calls. Screen points are the game's own, from the bottom left. What cannot be done throws `Failure`.
class Driver {
public:
    struct Stats {
        std::int64_t frame = 0;
        std::string scene;
        int objects = 0;
        int routines = 0;
        int handlers = 0;
        /// Error and exception log entries so far.
        int errors = 0;
        /// The frame-rate line's average.
        float fps = 0;
        /// Both 0 unless the game is drawn.
        int draws = 0;
        int triangles = 0;
        /// What the world is drawn at, from the finest: see `AdaptiveQuality`.
        int quality = 0;
    };

    /// The finger of `Tap` and `Press`.
    static constexpr int HAND = 0;

    /// Starts the game at its first scene; destruction quits it. One to a process. In a real window
    /// (`Game::Mode::Desktop`) every frame is drawn and frames keep the game's own pace, on its real clock; the waits
    /// still count 60 frames to a second, which take longer when the game falls behind.
    explicit Driver(const Game::Options& options = {});

    void Step(int frames = 1);
    void Wait(double seconds);
    /// False when the condition has not come true within the limit: for a step whose outcome that is. What must come
    /// about is waited for with `Expect`, which fails with what it waited for.
    [[nodiscard]] bool WaitUntil(double limitSeconds, const std::function<bool()>& isMet);
    void WaitForText(double limitSeconds, std::string_view part);

    /// These three are seen by the next frame.
    void Down(int finger, Vec2 point);
    void Move(int finger, Vec2 point);
    void Up(int finger);
    /// Down, a frame, up, a frame.
    void Tap(Vec2 point);
    /// Into the focused input field, in one frame.
    void Type(std::string_view text);

    /// Taps the first shown control of that name whose text contains `part`, dragging its list first if need be.
    void Press(std::string_view name, std::string_view part = {});
    void Press(const Ref<Object>& control);

    /// As the operating system would. No frames run while paused.
    void Pause();
    void Resume();

    /// Writes a PNG file. Needs `Game::Mode::Offscreen`.
    void Shot(const std::string& path) const;
    Stats ReadStats() const;

    /// Round each of the game's frames, for whoever times them.
    Event<> BeforeFrame;
    Event<> AfterFrame;

private:
    void ScrollIntoView(const Ref<Object>& control);
    void DragList(Vec2 from, Vec2 by);

    Game _game;
    bool _isInTime;
};

}
