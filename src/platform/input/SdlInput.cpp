/*
 * Translates SDL events into calls on Input, with Handle choosing the translator by event type.
 * The mouse acts as one finger and real fingers get small ids of their own, all with positions in
 * pixels from the bottom left. The tables of held keys and finger ids last from event to event,
 * and must be cleared together with Input's own state when the focus is lost.
 */
#include "platform/input/SdlInput.h"

#include <SDL_events.h>

#include <algorithm>
#include <map>
#include <set>

#include "platform/input/Input.h"
#include "platform/system/Screen.h"

namespace Platform::SdlInput {
namespace {

using Input::EditKey;
using Input::Key;

// By place on the keyboard, so that the four letters are a cross in every layout.
const std::map<SDL_Scancode, Key> GAME_KEYS{
    {SDL_SCANCODE_W, Key::Forward}, {SDL_SCANCODE_UP, Key::Forward},  {SDL_SCANCODE_S, Key::Back},
    {SDL_SCANCODE_DOWN, Key::Back}, {SDL_SCANCODE_A, Key::Left},      {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_D, Key::Right},   {SDL_SCANCODE_RIGHT, Key::Right}, {SDL_SCANCODE_SPACE, Key::Jump},
};

// Looked up by keycode, which follows the keyboard layout, unlike the scancodes of GAME_KEYS.
const std::map<SDL_Keycode, EditKey> EDIT_KEYS{
    {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},   {SDLK_LEFT, EditKey::Left},
    {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},       {SDLK_END, EditKey::End},
    {SDLK_RETURN, EditKey::Submit},       {SDLK_KP_ENTER, EditKey::Submit}, {SDLK_ESCAPE, EditKey::Cancel},
};

// Physical keys rather than actions, because two keys can share one action, as W and the up arrow
// do.
std::set<SDL_Scancode> heldKeys;
std::map<SDL_FingerID, int> fingerIds;
// The last known pointer position, which Handle passes along with wheel turns.
Vec2 mousePosition{0};

/// From fractions of the window, counted from its top left.
Vec2 ToScreen(Vec2 fraction) { return Vec2(fraction.x, 1 - fraction.y) * Screen::Size(); }

/// The mouse counts in points, of which a dense display has fewer than pixels.
Vec2 FromPoints(Uint32 windowId, Vec2 point) {
    // If the window is not found, the screen's size in pixels stands in for its size in points.
    int width = Screen::Width();
    int height = Screen::Height();
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &width, &height);
    return ToScreen(point / Vec2(width, height));
}

void OnMouseButton(const SDL_MouseButtonEvent& event) {
    // SDL can also report touches as mouse events marked SDL_TOUCH_MOUSEID. Taking them would
    // count one touch twice, here and in OnFinger.
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
    mousePosition = FromPoints(event.windowID, {event.x, event.y});
    if (event.state == SDL_PRESSED) {
        Input::PressFinger(Input::MOUSE_FINGER, mousePosition);
    } else {
        Input::ReleaseFinger(Input::MOUSE_FINGER);
    }
}

void OnMouseMotion(const SDL_MouseMotionEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    mousePosition = FromPoints(event.windowID, {event.x, event.y});
    Input::MoveFinger(Input::MOUSE_FINGER, mousePosition);
}

int FreeFingerId() {
    // Ids start above the mouse's, and the lowest free one is reused: with 1 and 3 taken, the next
    // finger gets 2.
    int id = Input::MOUSE_FINGER + 1;
    while (std::ranges::any_of(fingerIds, [id](const auto& entry) { return entry.second == id; })) ++id;
    return id;
}

void OnFinger(const SDL_TouchFingerEvent& event) {
    // The reverse of the mouse handlers' test: touches that SDL makes out of mouse events are
    // already handled there.
    if (event.touchId == SDL_MOUSE_TOUCHID) return;
    const Vec2 position = ToScreen({event.x, event.y});
    if (event.type == SDL_FINGERDOWN) {
        // An entry that already exists is left alone, so a second down event for the same finger
        // keeps its id.
        Input::PressFinger(fingerIds.try_emplace(event.fingerId, FreeFingerId()).first->second, position);
        return;
    }

    const auto finger = fingerIds.find(event.fingerId);
    // Fingers still down when the focus was lost are no longer in the table, so their later events
    // are ignored.
    if (finger == fingerIds.end()) return;
    // The lift's position goes ahead as a move, since ReleaseFinger takes none.
    Input::MoveFinger(finger->second, position);
    if (event.type != SDL_FINGERUP) return;
    Input::ReleaseFinger(finger->second);
    fingerIds.erase(finger);
}

void OnKey(const SDL_KeyboardEvent& event) {
    const bool pressed = event.state == SDL_PRESSED;
    // Repeats of a held key also arrive as pressed, so holding Backspace keeps deleting. One event
    // can serve both tables: the left arrow is an edit key and a walking key, and Input mutes the
    // latter while typing.
    if (const auto edit = EDIT_KEYS.find(event.keysym.sym); pressed && edit != EDIT_KEYS.end()) {
        Input::Type(edit->second);
    }

    const auto bound = GAME_KEYS.find(event.keysym.scancode);
    if (bound == GAME_KEYS.end()) return;
    if (pressed) {
        heldKeys.insert(bound->first);
    } else {
        heldKeys.erase(bound->first);
    }
    const Key key = bound->second;
    // The action stays held while any of its keys is down: with W and the up arrow both held,
    // letting go of W does not stop the walk.
    Input::SetKey(key, std::ranges::any_of(heldKeys, [key](SDL_Scancode held) { return GAME_KEYS.at(held) == key; }));
}

void OnFocusLost() {
    // A key left in this set would keep its action held after another key of that action is
    // released.
    heldKeys.clear();
    fingerIds.clear();
    Input::ReleaseAll();
}

}

void Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return OnMouseButton(event.button);
    case SDL_MOUSEMOTION: return OnMouseMotion(event.motion);
    case SDL_MOUSEWHEEL: return Input::TurnWheel(mousePosition, {event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return OnFinger(event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return OnKey(event.key);
    case SDL_TEXTINPUT: return Input::Type(std::string(event.text.text));
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) OnFocusLost();
        return;
    default: return;
    }
}

}
