/*
 * Plays the game by feeding it finger and text input and running its frames. `Step` is the one
 * place where frames run; waits, taps and drags are built on it and count frames, not clock time.
 * Input is seen by the next frame, so a gesture has to alternate input and steps. A press by name
 * finds the control, scrolls its list until it is in view, checks that the touch would reach it,
 * and only then taps.
 */
#include "drive/Driver.h"

#include <cmath>

#include "foundation/performance/FrameHelper.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/RoutineTask.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/system/Application.h"
#include "platform/system/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"

namespace Orvanstead::Drive {
namespace {

constexpr double FRAMES_PER_SECOND = 60;
/// Enough to turn a press into a drag, in canvas units.
constexpr float DRAG_LEAD = 20;
/// How long a finger rests before it lifts, so that a list does not coast, and how long a list takes to spring back.
constexpr double SETTLE_SECONDS = 0.4;

// Rounds to the nearest frame: 0.4 s are 24 frames, and 0.005 s are none. The cap comes before the
// product, so that a huge or infinite limit still fits the integer. A negative time gives a
// negative count, for which the waits run no frame.
std::int64_t FramesIn(double seconds) {
    constexpr double LONGEST = 1e9;
    return std::llround(std::min(seconds, LONGEST) * FRAMES_PER_SECOND);
}

}

// Drawing changes nothing in the game, so only the frames that are looked at are drawn, unless they are shown.
Driver::Driver(const Game::Options& options) : _game(options), _isInTime(options.mode == Game::Mode::Desktop) {
    Graphics::SetSkipsFrames(!_isInTime);
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Asked before each frame, so a quit during a long wait ends it at the next frame instead
        // of running on.
        if (Application::IsQuitRequested()) throw Failure("the game has quit");
        BeforeFrame();
        _isInTime ? _game.TickInTime() : _game.Tick();
        AfterFrame();
    }
}

void Driver::Wait(double seconds) {
    for (std::int64_t left = FramesIn(seconds); left > 0; --left) Step();
}

bool Driver::WaitUntil(double limitSeconds, const std::function<bool()>& isMet) {
    // The condition is tested before the first frame and again after the last. A limit of 0 tests
    // once and runs no frame; a limit of 1 s runs up to 60 frames and tests up to 61 times.
    for (std::int64_t left = FramesIn(limitSeconds); !isMet(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

void Driver::WaitForText(double limitSeconds, std::string_view part) {
    if (WaitUntil(limitSeconds, [part] { return Sight::HasText(part); })) return;
    throw Failure(Format("no label showed \"{0}\" within {1} s", part, limitSeconds));
}

void Driver::Down(int finger, Vec2 point) { Input::PressFinger(finger, point); }
void Driver::Move(int finger, Vec2 point) { Input::MoveFinger(finger, point); }
void Driver::Up(int finger) { Input::ReleaseFinger(finger); }

void Driver::Tap(Vec2 point) {
    Down(HAND, point);
    // The game has to see the finger down in one frame before it sees it lift in another.
    Step();
    Up(HAND);
    Step();
}

void Driver::Type(std::string_view text) {
    if (!InputField::Focused()) throw Failure("no input field has the focus");
    Input::Type(std::string(text));
    Step();
}

void Driver::Press(std::string_view name, std::string_view part) {
    const Ref<Object> control = Sight::FindControl(name, part);
    if (control) return Press(control);
    throw Failure(Format(part.empty() ? "no button {0} is shown" : "no button {0} with \"{1}\" is shown", name, part));
}

void Driver::Press(const Ref<Object>& control) {
    ScrollIntoView(control);
    // Tested after the scrolling, since that runs frames in which the game may destroy the
    // control. `ScrollIntoView` accepts an empty reference, so one that was empty from the start
    // ends here too.
    if (!control) throw Failure("the button is gone");

    const Vec2 point = Sight::CentreOf(*control);
    if (!Rect{Vec2(0), Screen::Size()}.Contains(point)) throw Failure(control->Path() + " is off the screen");
    // Asks who would receive the press before anything is touched; otherwise the tap would act on
    // whatever lies on top.
    if (EventSystem::PressTargetAt(point) != control) {
        const Ref<Object> cover = EventSystem::Raycast(point);
        throw Failure(control->Path() + (cover ? " is covered by " + cover->Path() : " cannot be reached"));
    }
    Tap(point);
}

void Driver::Pause() { Application::SetPaused(true); }
void Driver::Resume() { Application::SetPaused(false); }

void Driver::Shot(const std::string& path) const {
    if (!Graphics::IsDrawing()) throw Failure("a picture needs --render");
    if (!Graphics::Capture().SavePng(path)) throw Failure("could not write " + path);
}

Driver::Stats Driver::ReadStats() const {
    if (Graphics::IsDrawing()) Graphics::Capture();
    return {.frame = Time::FrameCount(),
            .scene = Scenes::ActiveName(),
            .objects = World::ObjectCount(),
            .routines = RoutineTask::Count(),
            .handlers = HandlerList::Count(),
            .errors = Log::ErrorCount(),
            .fps = Quillfern::FrameHelper::AvgFPS,
            .draws = Graphics::Stats().draws,
            .triangles = Graphics::Stats().triangles,
            .quality = Graphics::IsAdaptingQuality() ? Graphics::Adaptation().Level() : 0};
}

// Drags the list in strokes until the control's centre is inside the viewport. Each stroke runs
// frames that may remove the list or the control, so both are tested again every round. A control
// outside the list's content is left alone, as no drag would move it. The loop also ends when a
// stroke brings the control less than 1 nearer to the middle, which leaves it to `Press` to report
// why it cannot be tapped.
void Driver::ScrollIntoView(const Ref<Object>& control) {
    const Ref<ScrollView> list = control ? control->GetInParent<ScrollView>() : nullptr;
    while (list && control && control->IsWithin(list->Content()->GetObject())) {
        const Vec2 point = Sight::CentreOf(*control);
        const Rect view{list->Viewport()->WorldPoint(Anchor::BottomLeft),
                        list->Viewport()->WorldPoint(Anchor::TopRight)};
        if (view.Contains(point)) return;

        // The way from the control to the middle of the view, at most 0.4 of the view along each
        // axis, so that the finger stays over the list. In a view 500 high, a control 900 below
        // the middle takes strokes of 200: if the list follows the finger, it is at 700, 500, 300
        // and then 100, which is inside.
        const Vec2 stroke = glm::clamp(view.Center() - point, view.Size() * -0.4F, view.Size() * 0.4F);
        DragList(view.Center(), stroke);
        // A list that comes no nearer is covered, or at its end.
        if (control && Distance(Sight::CentreOf(*control), view.Center()) > Distance(point, view.Center()) - 1) return;
    }
}

void Driver::DragList(Vec2 from, Vec2 by) {
    // Over anything but a list, the stroke would be a press or would turn the view.
    const Ref<Object> hit = EventSystem::Raycast(from);
    if (!hit || !hit->GetInParent<ScrollView>()) return;

    // The lead goes the same way as the stroke but in a move of its own, so that the press is
    // already a drag when the real stroke begins. It is in canvas units: at a scale factor of 2 it
    // is 40 screen points.
    const Vec2 lead = Normalized(by) * DRAG_LEAD * Canvas::ScaleFactor();
    Down(HAND, from);
    Step();
    Move(HAND, from + lead);
    Step();
    Move(HAND, from + lead + by);
    Wait(SETTLE_SECONDS);
    Up(HAND);
    Wait(SETTLE_SECONDS);
}

}
