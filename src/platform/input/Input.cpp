/*
 * Collects input as it arrives and shows it to the game one frame at a time. Feeding functions
 * write to `state.next` and `state.waiting`, queries read `state.current` and `state.touches`, and
 * BeginFrame carries the one over to the other. Touch changes are replayed in order and may wait
 * several frames, while keys, text and wheel move over at once. SetTyping is the exception: it
 * acts immediately, within the frame.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Platform::Input {
namespace {

/// Everything but the fingers, which need a queue.
struct Devices {
    unsigned heldKeys = 0;
    // Keys that went down since the last frame, kept even if they came up again, so a quick tap
    // still shows in WasPressed.
    unsigned pressedKeys = 0;
    std::vector<Keystroke> keystrokes;
    Wheel wheel;
};

struct State {
    std::vector<Touch> touches;
    std::vector<Touch> waiting;
    Devices current;
    Devices next;
    bool typing = false;
};

State state;

unsigned Bit(Key key) { return 1u << static_cast<unsigned>(key); }

Touch* Find(std::vector<Touch>& touches, int fingerId) {
    const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
    return found == touches.end() ? nullptr : &*found;
}

/// False if the change must wait for a later frame: a finger's landing and lifting each get a frame of
/// their own, so that nobody who polls can miss one.
bool TryApply(const Touch& change) {
    Touch* touch = Find(state.touches, change.fingerId);
    if (!touch) {
        // A move or release of a finger that is not listed is dropped but counts as applied, so it
        // does not linger in the queue. Mouse motion with no button held ends here.
        if (change.phase == TouchPhase::Began) state.touches.push_back(change);
        return true;
    }
    if (touch->phase == TouchPhase::Began || !touch->IsDown()) return false;

    if (!change.IsDown()) {
        // Only the phase is taken: a release or cancel carries no position, and the finger must
        // keep its last one.
        touch->phase = change.phase;
    } else if (change.position != touch->position) {
        touch->phase = TouchPhase::Moved;
        touch->position = change.position;
    }
    return true;
}

void AdvanceTouches() {
    std::erase_if(state.touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : state.touches) touch.phase = TouchPhase::Stationary;

    // The queue is emptied first and refilled with what must wait. Once one change of a finger
    // waits, its later ones wait too, or they would overtake it. Press, move and release fed
    // together give Began in the first frame; in the second the move is applied and then the
    // release, so the finger shows Ended at the new position.
    for (const Touch& change : std::exchange(state.waiting, {})) {
        if (Find(state.waiting, change.fingerId) || !TryApply(change)) state.waiting.push_back(change);
    }
}

}

std::span<const Touch> Touches() { return state.touches; }

std::optional<Touch> FirstTouch() {
    for (const Touch& touch : state.touches) {
        if (touch.fingerId != KEY_FINGER) return touch;
    }
    return {};
}

bool IsHeld(Key key) { return !state.typing && (state.current.heldKeys & Bit(key)) != 0; }

bool WasPressed(Key key) { return !state.typing && (state.current.pressedKeys & Bit(key)) != 0; }

Vec2 KeyDirection() {
    // Opposite keys cancel out. The zero sum is returned as it is, since normalizing it would
    // divide by zero.
    const Vec2 sum(IsHeld(Key::Right) - IsHeld(Key::Left), IsHeld(Key::Forward) - IsHeld(Key::Back));
    return sum == Vec2(0) ? sum : glm::normalize(sum);
}

std::span<const Keystroke> Keystrokes() { return state.current.keystrokes; }

const Wheel& WheelTurn() { return state.current.wheel; }

bool IsTyping() { return state.typing; }

void SetTyping(bool typing) { state.typing = typing; }

void PressFinger(int fingerId, Vec2 position) { state.waiting.push_back({fingerId, TouchPhase::Began, position}); }

void MoveFinger(int fingerId, Vec2 position) { state.waiting.push_back({fingerId, TouchPhase::Moved, position}); }

void ReleaseFinger(int fingerId) { state.waiting.push_back({fingerId, TouchPhase::Ended}); }

void SetKey(Key key, bool held) {
    Devices& next = state.next;
    // Repeated key-down events set no new press, because the key is already held in `next`.
    if (held) next.pressedKeys |= Bit(key) & ~next.heldKeys;
    next.heldKeys = held ? next.heldKeys | Bit(key) : next.heldKeys & ~Bit(key);
}

void Type(Keystroke keystroke) { state.next.keystrokes.push_back(std::move(keystroke)); }

// Notches add up over the frame, while the position is that of the latest turn.
void TurnWheel(Vec2 position, Vec2 notches) { state.next.wheel = {position, state.next.wheel.notches + notches}; }

void ReleaseAll() {
    state.next = {};
    state.waiting.clear();
    for (const Touch& touch : state.touches) {
        // AdvanceTouches makes every listed finger Stationary before it replays the queue, so
        // these cancels take effect in the next frame without waiting.
        if (touch.IsDown()) state.waiting.push_back({touch.fingerId, TouchPhase::Canceled});
    }
}

void BeginFrame() {
    AdvanceTouches();
    state.current = std::exchange(state.next, {});
    // Held keys are a lasting state that SetKey only changes, so they carry over; presses,
    // keystrokes and wheel start empty.
    state.next.heldKeys = state.current.heldKeys;
}

}
