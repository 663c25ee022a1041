#pragma once

namespace Orvanstead::Content {

/// Registers the small popups that leave the hotel in reach: the guide, the desk's exit button and its page buttons.
void RegisterPrompts();

}
