/*
 * Checks the scheme of a link and passes it to one replaceable back end.
 */
#include "platform/system/UrlOpener.h"

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_misc.h>

#include "platform/core/Log.h"

namespace Platform::UrlOpener {
namespace {

Backend opener = [](const std::string& url) { Log::Info("[UrlOpener] " + url); };

}

void Use(Backend backend) { opener = std::move(backend); }

void OpenOnDesktop(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning(std::string("The link could not be opened: ") + SDL_GetError());
}

bool Open(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        Log::Warning("Not a web or mail link: " + url);
        return false;
    }
    opener(url);
    // True means that the link was handed over; a failure inside the back end is not reported
    // here.
    return true;
}

}
