#pragma once

union SDL_Event;

namespace Platform::SdlInput {

/// Feeds the window's mouse, touch, key, text and focus events to Input, and ignores the rest.
void Handle(const SDL_Event& event);

}
