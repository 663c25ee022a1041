#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>

#include "platform/input/Touch.h"

/// What the player does in this frame. It holds still from one BeginFrame to the next; whatever is fed in
/// meanwhile, by the window or by a script, is seen by the next frame.
namespace Platform::Input {

constexpr int MOUSE_FINGER = 0;
/// The finger that the walking keys put on the joystick (see KeyStick).
constexpr int KEY_FINGER = 1000;

enum class Key { Jump, Forward, Back, Left, Right };
enum class EditKey { Backspace, Delete, Left, Right, Home, End, Submit, Cancel };
using Keystroke = std::variant<std::string, EditKey>;

struct Wheel {
    Vec2 position{0};
    Vec2 notches{0}; ///< Positive is right, and away from the player.
};

/// Every finger, oldest first. One that lifts is listed for a last frame, however short its tap was.
std::span<const Touch> Touches();

/// The oldest finger that points at something: the walking keys' finger never counts.
std::optional<Touch> FirstTouch();

/// Keys read as up while text is being typed.
bool IsHeld(Key key);
bool WasPressed(Key key);

/// Where the walking keys point: a unit vector with y forward, or zero.
Vec2 KeyDirection();

std::span<const Keystroke> Keystrokes();
const Wheel& WheelTurn();

/// Set while an input field has the focus.
bool IsTyping();
void SetTyping(bool typing);

void PressFinger(int fingerId, Vec2 position);
void MoveFinger(int fingerId, Vec2 position);
void ReleaseFinger(int fingerId);
void SetKey(Key key, bool held);
void Type(Keystroke keystroke);
void TurnWheel(Vec2 position, Vec2 notches);

/// Cancels every finger and lets go of every key, as when the window loses the focus.
void ReleaseAll();

void BeginFrame();

}
