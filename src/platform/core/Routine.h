#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace Platform {

class RoutineTask;

/// Timed behaviour, written top to bottom as a coroutine. It does nothing until it is started on a host
/// (`Behaviour::StartCoroutine`) or awaited by a running routine.
///
/// An awaited routine starts at once, and its caller goes on in the frame in which it ends. A failure is logged and
/// ends the whole chain. Take arguments by value, and never make a coroutine of a lambda that captures: what a
/// reference names and what a lambda holds may both be gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct Promise;
    using promise_type = Promise;
    using Frame = std::coroutine_handle<Promise>;

    struct Promise {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineTask* task = nullptr;
        Frame caller;
        std::exception_ptr failure;
    };

    /// No routine at all; awaiting it waits one frame.
    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(_frame); }

    bool await_ready() const noexcept { return _frame && _frame.done(); }
    void await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class RoutineTask;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// The places in a frame at which routines go on.
enum class RoutinePhase { FixedStep, Update, EndOfFrame };

void SuspendUntil(Routine::Frame frame, RoutinePhase phase);

template <RoutinePhase PHASE>
struct WaitForPhase : std::suspend_always {
    void await_suspend(Routine::Frame frame) const { SuspendUntil(frame, PHASE); }
};

/// `co_await NextFrame{};` goes on after the next frame's updates.
using NextFrame = WaitForPhase<RoutinePhase::Update>;
/// Goes on once this frame has been drawn.
using EndOfFrame = WaitForPhase<RoutinePhase::EndOfFrame>;
/// Goes on after the next physics step.
using NextFixedStep = WaitForPhase<RoutinePhase::FixedStep>;

}
