#pragma once

#include <functional>
#include <string>

/// Hands web and mail links to whatever the player opens them with.
namespace Platform::UrlOpener {

using Backend = std::function<void(const std::string& url)>;

/// Until a back end is chosen, a link is only logged.
void Use(Backend backend);

/// The back end of a desktop: its browser or mail client. No shell ever reads the link.
void OpenOnDesktop(const std::string& url);

/// Takes "https:", "http:" and "mailto:" links; anything else is refused with a warning.
bool Open(const std::string& url);

}
